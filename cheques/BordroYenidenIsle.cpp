/*
 * Saves a stored bordro again without opening its form: the kind, the user's right, the bordro
 * itself, the date limit and later movements are checked in that order before the save engine
 * runs. The first refusal is returned as text.
 */
#include "cheques/BordroYenidenIsle.h"

#include "cheques/BordroKayit.h"
#include "core/Dm.h"
#include "shell/BaseHareket.h"

namespace talvo {

QString bordroYenidenIsle(TDm& dm, int cekTip, qint64 bordroNo)
{
    const BordroTuru* tur = cekTuru(cekTip);
    if (!tur)
        return {};
    if (!formHakki(QStringLiteral("duzeltme"), dm.glbKullaniciAdi, tur->formNo))
        return QStringLiteral("Değiştirme yetkiniz yok.");
    std::optional<Bordro> b = BordroService(dm, *tur).oku(bordroNo);
    if (!b)
        return QStringLiteral("Bordro bulunamadı ya da yetkiniz dışında.");
    BordroKayit motor(dm, *tur);
    QString red = motor.gunSiniri(b->dtarih);
    // Runs only when the date limit passed, so the earlier refusal is not overwritten.
    if (red.isEmpty())
        red = motor.hareketGormus(*b, false);
    if (!red.isEmpty())
        return red;
    try {
        motor.kaydet(*b, false);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

} // namespace talvo
