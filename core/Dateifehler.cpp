/*
 * Clears and reads back the cause of a file failure as an errno value. On Windows there are two
 * sources, errno and the system's last error, and a switch turns the second into errno codes;
 * elsewhere errno alone serves. Clearing has to come before the file operation, or a value left
 * from earlier would pass for its cause.
 */
#include "Dateifehler.h"

#include <QtGlobal>
#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>

namespace {
int errnoVon(DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
        return EACCES;
    case ERROR_PRIVILEGE_NOT_HELD:
        return EPERM;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_NOT_READY:
    case ERROR_GEN_FAILURE:
        return EIO;
    default:
        // ERROR_SUCCESS and codes without a counterpart above give 0, which dateiGrund answers
        // with Qt's own text.
        return 0;
    }
}
} // namespace

void dateifehlerVergessen()
{
    errno = 0;
    SetLastError(ERROR_SUCCESS);
}

int dateifehler()
{
    // The C library's own calls (open, fstat) do set errno.
    return errno != 0 ? errno : errnoVon(GetLastError());
}
#else
void dateifehlerVergessen()
{
    errno = 0;
}

int dateifehler()
{
    return errno;
}
#endif
