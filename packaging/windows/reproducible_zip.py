#!/usr/bin/env python3
"""Rewrites a ZIP archive so that the same files always make the same bytes: members in name order, every
member dated with the given time (UTC), no extra fields (which would carry the staged files' access and
change times), Unix permissions kept. Usage: reproducible_zip.py ARCHIVE SOURCE_DATE_EPOCH"""
import os
import sys
import time
import zipfile


def main():
    archive, epoch = sys.argv[1], int(sys.argv[2])
    # The ZIP format's dates start in 1980.
    date_time = time.gmtime(max(epoch, 315532800))[:6]
    with zipfile.ZipFile(archive) as source:
        members = sorted(source.infolist(), key=lambda member: member.filename)
        contents = [(member, source.read(member)) for member in members]
    rewritten = archive + ".rewritten"
    with zipfile.ZipFile(rewritten, "w") as target:
        for member, data in contents:
            info = zipfile.ZipInfo(member.filename, date_time)
            info.create_system = 3  # Unix, so the permissions below are read
            info.external_attr = member.external_attr
            info.compress_type = zipfile.ZIP_STORED if member.is_dir() else zipfile.ZIP_DEFLATED
            target.writestr(info, data, compresslevel=9)
    os.replace(rewritten, archive)


if __name__ == "__main__":
    main()
