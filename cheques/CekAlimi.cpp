/*
 * Adapts the shared bordro form to receiving instruments from an account. The account field drives
 * it: the lookup is narrowed by number prefix, and accepting an account shows its balance and
 * passes its currency to the lines. New lines ask for the same currency through yeniSatirPb.
 */
#include "cheques/CekAlimi.h"

#include "cheques/BordroKayit.h"
#include "core/Dm.h"
#include "platform/Format.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace talvo {

// The kind is dereferenced unchecked, so kind 0 must exist.
TFrmCekAlimi::TFrmCekAlimi(QWidget* parent) : TFrmCekAlimi(*cekTuru(0), parent) {}

TFrmCekAlimi::TFrmCekAlimi(const BordroTuru& tur, QWidget* parent) : TFBordroForm(tur, parent)
{
    EdtCariNo = alan(QStringLiteral("EdtCariNo"));
    EdtPortfoyNo = alan(QStringLiteral("EdtPortfoyNo"));
}

QString TFrmCekAlimi::aramaSql(const BaslikAlani& a) const
{
    QString sql = TFBordroForm::aramaSql(a);
    if (a.yetki == KartYetkisi::Cari)
        sql += sadeceMusteri() ? QStringLiteral(" and kartno like 'M%'")
                                                      : QStringLiteral(" and (kartno like 'M%' or kartno like 'S%')");
    return sql;
}

bool TFrmCekAlimi::sadeceMusteri() const
{
    return Dm->FLGCEKSADECEMUSTERIDENALINSIN == 1;
}

QString TFrmCekAlimi::yeniSatirPb() const
{
    const QString cari = EdtCariNo->text().trimmed();
    const QString pb = cari.isEmpty() ? QString() : Dm->GetCariDefaultPBList(cari).trimmed();
    // With no account chosen, or one without a default currency, the base form decides.
    return pb.isEmpty() ? TFBordroForm::yeniSatirPb() : pb;
}

void TFrmCekAlimi::alanKabul(const QString& edit)
{
    if (edit != QLatin1String("EdtCariNo"))
        return;
    const QString cari = EdtCariNo->text().trimmed();
    const bool kart = BordroKayit::cariHesap(cari);
    if (kart) {
        QDate tarih;
        // Date text that cannot be read does not block the balance; the date from GetSqlDate is
        // used instead.
        try {
            tarih = fmt::strToDate(Tarih->text());
        } catch (const ConvertError&) {
            tarih = TDm::GetSqlDate();
        }
        // An empty currency box counts as TL, so the balance query gets a currency.
        const QString pb = CbParaBirimi->currentText().isEmpty() ? QStringLiteral("TL") : CbParaBirimi->currentText();
        EdCariBakiye->setText(fmt::formatFloat(QStringLiteral("###,##0.00"),
                                               Dm->GetCariBakiye(cari, tarih, QStringLiteral("0"), pb, QStringLiteral("F"))));
    }
    // Skipped while AutoEdit is set or when the form keeps account currencies off its lines.
    if (!AutoEdit && hesapPbSatira()) {
        QString pb = Dm->GetCariDefaultPBList(cari).trimmed();
        // a chart account keeps no currency of its own: the lines stay in the bordro's
        if (!kart && pb.isEmpty())
            pb = CbParaBirimi->currentText();
        satirlaraPb(pb);
    }
}

} // namespace talvo
