#include "products/FiyatFormOrtak.h"

#include "platform/Dialogs.h"
#include "products/FiyatListesiService.h"

namespace talvo::fiyat {

QString durumKelimesi(TFBaseHareket::Durum d)
{
    switch (d) {
    case TFBaseHareket::Ekle:
        return QStringLiteral("Ekle");
    case TFBaseHareket::Gozat:
        return QStringLiteral("Gozat");
    case TFBaseHareket::Degistir:
        return QStringLiteral("Degistir");
    case TFBaseHareket::Bos:
        break;
    }
    return QStringLiteral("Bos");
}

bool calistir(QWidget* form, const std::function<void()>& fn, const QString& islem)
{
    try {
        fn();
        return true;
    } catch (const FiyatListesiRet& r) {
        Dialogs::showMessage(r.message());
        if (!r.alan().isEmpty())
            if (auto* w = form->findChild<QWidget*>(r.alan()))
                w->setFocus();
    } catch (const Abort&) {
    } catch (const Error& e) {
        Dialogs::showError(islem, e);
    }
    return false;
}

std::optional<QString> komsu(const QStringList& anahtarlar, const QString& simdiki, Yon yon)
{
    if (anahtarlar.isEmpty())
        return std::nullopt;
    if (yon == Yon::Ilk)
        return anahtarlar.first();
    if (yon == Yon::Son)
        return anahtarlar.last();
    const qsizetype i = anahtarlar.indexOf(simdiki);
    if (i < 0)
        return std::nullopt;
    return anahtarlar.at(yon == Yon::Sonraki ? std::min(i + 1, anahtarlar.size() - 1) : std::max<qsizetype>(i - 1, 0));
}

} // namespace talvo::fiyat
