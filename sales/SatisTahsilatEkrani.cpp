/*
 * Asks whether a sale's recorded receipt or a new one is wanted, then fills a receipt screen with
 * the account's balance and the open amounts and runs it.
 */
#include "sales/SatisTahsilatEkrani.h"

#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"

#include <QDialog>

namespace talvo {

std::optional<bool> kayitliTahsilatSorusu()
{
    const DlgButton c = Dialogs::messageDlg(
        QStringLiteral("Bu Satışa Dair Tahsilat Yapılmıştır.\r----> Yeni İşlem İçin Yes Butonuna Basınız...\r----> "
                       "Kayıtlı İşlem İçin No Butonuna Basınız...\r----> Çıkış İçin Cancel Butonuna Basınız..."),
        DlgType::Warning, {DlgButton::Yes, DlgButton::No, DlgButton::Cancel});
    // An answer other than Yes or No counts as leaving, so the caller can tell it from false,
    // which means a new receipt.
    if (c != DlgButton::Yes && c != DlgButton::No)
        return std::nullopt;
    return c == DlgButton::No;
}

void tahsilatEkraniniAc(QWidget* w, const QString& cariNo, const QDate& tarih, const QString& pb,
                        const QStringList& kalanlar)
{
    static const char* const kEtiketler[][2] = {{"lbTL", "EdTL"}, {"lbUSD", "EdUSD"}, {"lbEUR", "EdEUR"}, {"LbGBP", "EdGBP"}};
    const double bakiye = Dm->GetCariBakiye(cariNo, tarih, QStringLiteral("0"), pb, QStringLiteral("F"));
    etiketiGoster(w, "lbCariBakiye", "EdCariBakiye", fmt::formatFloat(QStringLiteral("###,##0.00"), bakiye));
    // Stops at the shorter of the list and the four label pairs, so three amounts leave the GBP
    // pair untouched.
    for (qsizetype i = 0; i < kalanlar.size() && i < 4; ++i)
        etiketiGoster(w, kEtiketler[i][0], kEtiketler[i][1], kalanlar[i]);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

} // namespace talvo
