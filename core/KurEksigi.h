#pragma once

#include <QString>

namespace talvo {

// Rows and figures left without a rate: their cells stay empty, they add nothing to any total,
// and the count goes to the status line and the preview.
class KurEksigi {
public:
    void ekle(int n = 1) { m_sayi += n; }
    void sifirla() { m_sayi = 0; }
    int sayi() const { return m_sayi; }
    // "Kuru olmayan <n> satır toplama katılmadı."; empty when every row had its rate.
    QString metin() const
    {
        return m_sayi == 0 ? QString() : QStringLiteral("Kuru olmayan %1 satır toplama katılmadı.").arg(m_sayi);
    }

private:
    int m_sayi = 0;
};

} // namespace talvo
