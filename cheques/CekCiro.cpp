#include "cheques/CekCiro.h"

#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "shell/BaseForm.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>

namespace talvo {

TFrmCekCiro::TFrmCekCiro(QWidget* parent) : TFrmCekCiro(*cekTuru(1), parent) {}

TFrmCekCiro::TFrmCekCiro(const BordroTuru& tur, QWidget* parent) : TFBordroForm(tur, parent)
{
    QWidget* ust = alan(QStringLiteral("EdtCariNo"))->parentWidget();
    CbSecenek = belgeListe(ust, "CbSecenek", {QStringLiteral("Standart"), QStringLiteral("Küçük")});
    // a print setting, usable in every mode and kept across bordros
    setTag(CbSecenek, 2);
    if (QLayout* l = ust->layout())
        l->addWidget(CbSecenek);
}

bool TFrmCekCiro::kucukForm() const
{
    return CbSecenek->currentIndex() == 1;
}

bool TFrmCekCiro::sadeceSatici() const
{
    return Dm->FLGCEKSADECESATICIYAVERILSIN == 1;
}

QString TFrmCekCiro::aramaSql(const BaslikAlani& a) const
{
    if (a.yetki != KartYetkisi::Cari)
        return TFBordroForm::aramaSql(a);
    // the receiving accounts: suppliers (customers too unless the company says so) and the
    // endorsement leaves of the chart
    QString sql = TFBordroForm::aramaSql(a);
    sql += sadeceSatici() ? QStringLiteral(" and kartno like 'S%'")
                                                 : QStringLiteral(" and (kartno like 'M%' or kartno like 'S%')");
    if (!Dm->CekCiro.trimmed().isEmpty())
        sql += QStringLiteral(" union select hesapno, unvan from om_kr_hesapplani where flgalt = 1 and aktif = 1 and ") +
               TDm::GetLikeHazirlama(QStringLiteral("hesapno"), Dm->CekCiro) + QStringLiteral(" and ") +
               Dm->GetCekKartFiltre(QStringLiteral("hesapno"));
    return sql;
}

} // namespace talvo
