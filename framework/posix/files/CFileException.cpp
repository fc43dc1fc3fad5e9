#include "framework/include/CFileException.h"

#include <cerrno>

int CFileException::OsErrorToException(LONG osError)
{
    switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:  // a name the file system cannot hold
        return badPath;
    case EACCES:
    case EPERM:
    case EISDIR:  // an input that is a folder is refused as FIFOs and devices are; an output's is isFolder
    case ENXIO:
    case ENODEV:
    case ETXTBSY:
    case EBADF:  // a write to a file opened for reading
        return accessDenied;
    case EROFS: return readOnly;
    case EWOULDBLOCK: return sharingViolation;
    case ENOLCK: return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case EEXIST: return fileExists;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EIO: return hardIO;
    default: return genericException;
    }
}
