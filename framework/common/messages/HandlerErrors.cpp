/*
 * Runs a piece of work and turns any exception that escapes it into a stop box, then returns
 * normally, so the caller never sees the exception.
 */
#include "framework/common/messages/HandlerErrors.h"

#include <exception>
#include <string>

#include "framework/include/CFileException.h"
#include "framework/include/CWinApp.h"
#include "framework/include/FileErrorMessage.h"

void RunGuarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const CFileException& error) {
        AfxMessageBox(FileErrorMessage(error), MB_OK | MB_ICONSTOP);
    } catch (const std::exception& error) {
        const std::string text = std::string("An unexpected error stopped this command:\n") + error.what();
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP);
    } catch (...) {
        AfxMessageBox("An unexpected error stopped this command.", MB_OK | MB_ICONSTOP);
    }
}
