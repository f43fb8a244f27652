#pragma once
// The progress window of a long run (account tools, imports), with its cancel button: called
// as the run's step callback, it answers false once the user cancelled.
#include <QCoreApplication>
#include <QProgressDialog>

namespace talvo {

class IslemIlerleme {
public:
    IslemIlerleme(const QString& metin, QWidget* parent) : m_pencere(metin, QStringLiteral("Vazgeç"), 0, 0, parent)
    {
        m_pencere.setWindowModality(Qt::WindowModal);
        m_pencere.setMinimumDuration(500);
    }
    bool operator()(int konum, int toplam)
    {
        if (m_pencere.maximum() != toplam)
            m_pencere.setMaximum(toplam);
        m_pencere.setValue(konum);
        QCoreApplication::processEvents();
        return !m_pencere.wasCanceled();
    }
    void kapat() { m_pencere.close(); }

private:
    QProgressDialog m_pencere;
};

} // namespace talvo
