#pragma once
// Peak resident memory of this process over a stretch of work, for memory bounds in tests and
// benches: the kernel's high-water mark (VmHWM), reset to the current size through
// /proc/self/clear_refs when the stretch starts, so earlier work does not hide it.
#include <QByteArray>
#include <QFile>
#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace talvo::testing {

class PeakMemory {
public:
    PeakMemory() { restart(); }

    // Starts a new stretch; false when the mark could not be reset (growth() then counts
    // only what rises above the earlier peak).
    bool restart()
    {
#if defined(__GLIBC__)
        // memory freed before the stretch goes back first, or the work could reuse it unseen
        malloc_trim(0);
#endif
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        m_reset = f.open(QIODevice::WriteOnly) && f.write("5") == 1;
        f.close();
        m_base = m_reset ? status("VmRSS:") : status("VmHWM:");
        return m_reset;
    }
    bool exact() const { return m_reset; }
    // Bytes the peak rose above the size at the start of the stretch.
    qint64 growth() const { return std::max<qint64>(0, status("VmHWM:") - m_base); }
    static qint64 resident() { return status("VmRSS:"); }

private:
    static qint64 status(const char* key)
    {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(key))
                return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong() * 1024;
        return 0;
    }

    qint64 m_base = 0;
    bool m_reset = false;
};

} // namespace talvo::testing
