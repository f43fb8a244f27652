/*
 * Issues the company's own cheques as bordro kind 9, on top of the shared form. Lines get their
 * numbers in two ways: from a cheque book chosen in the KarneNo column, or by copying the last
 * posted line and counting its number on by one. The copy depends on satirKaydedildi having stored
 * a posted line first. Both ways write straight into the line table and work while the bordro is
 * being added or changed.
 */
#include "cheques/CekKesim.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "finance/BelgeAlanlari.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

namespace {

// The fields satirKaydedildi keeps from a posted line. BtnSatirKopyalaClick writes them back in
// this order, so CariPB is in place before CariKur arrives; it passes over KarneNo and CekNo,
// because the number is counted on separately.
const char* const kKopyaAlanlari[] = {"CekNo", "BK", "SK", "Vade", "Tutar", "Kesideci", "HesapNo", "CariPB", "CariKur",
                                      "Link_CariHareketNo", "SonDurum", "KarneNo"};

} // namespace

TFCekKesim::TFCekKesim(QWidget* parent) : TFBordroForm(*cekTuru(9), parent)
{
    EdtCariNo = alan(QStringLiteral("EdtCariNo"));
    EdtPortfoyNo = alan(QStringLiteral("EdtPortfoyNo"));
    QWidget* ust = EdtCariNo->parentWidget();
    BtnSatirKopyala = new QPushButton(QStringLiteral("Satır Kopyala"), ust);
    BtnSatirKopyala->setObjectName(QStringLiteral("BtnSatirKopyala"));
    CbSecenek = belgeListe(ust, "CbSecenek", {QStringLiteral("Standart"), QStringLiteral("Küçük")});
    setTag(CbSecenek, 2);
    if (QLayout* l = ust->layout()) {
        l->addWidget(BtnSatirKopyala);
        l->addWidget(CbSecenek);
    }
    connectGuarded(BtnSatirKopyala, &QPushButton::clicked, this, [this] { BtnSatirKopyalaClick(); });
    dbgTV->columnByField(QStringLiteral("KarneNo"))
        ->setLookup([this](const QString& t) { dbgTVKarneNoButtonClick(t); });
}

QString TFCekKesim::aramaSql(const BaslikAlani& a) const
{
    QString sql = TFBordroForm::aramaSql(a);
    if (a.yetki == KartYetkisi::Cari)
        sql += QStringLiteral(" and kartno like 'S%'");
    return sql;
}

bool TFCekKesim::kucukForm() const
{
    return CbSecenek->currentIndex() == 1;
}

void TFCekKesim::satirKaydedildi(int row)
{
    m_sonSatir.clear();
    for (const char* a : kKopyaAlanlari)
        m_sonSatir.insert(QLatin1String(a), mt->value(row, QLatin1String(a)));
}

void TFCekKesim::dbgTVKarneNoButtonClick(const QString& filtre)
{
    const int row = dbgTV->currentRow();
    if ((glbDurum != Ekle && glbDurum != Degistir) || row < 0)
        return;
    const QString portfoy = EdtPortfoyNo->text().trimmed();
    if (bosMaske(portfoy))
        return;
    // the lookup dialog runs a plain query: the account goes in as a quoted literal
    const QString ad = objectName() + QStringLiteral(".KarneNo");
    if (!arabulKayitli(*Dm, ad,
                       QStringLiteral("select karneno as KarneNo, unvan as Unvan, bk as Bk, sk as Sk, kesideci as Kesideci, "
                                      "hesapno as HesapNo, aktifcekno as AktifCekNo from om_pr_cekkarne where baglihesap = %1")
                           .arg(sqlQuote(portfoy)),
                       QStringLiteral("KarneNo;Bk;Sk;Kesideci;HesapNo;AktifCekNo"), QStringLiteral("50,150,40,40,120,120,70"),
                       filtre))
        return;
    // The results are read by position in the field list above: 1 is KarneNo, 2 to 5 are Bk, Sk,
    // Kesideci and HesapNo, 6 is AktifCekNo. A change to that list must be repeated here and in
    // the assignments below.
    const QString karne = Dm->gvListeleReturn1, aktif = Dm->gvListeleReturn6.trimmed();
    bool ok = false;
    // The count starts at the book's stored number. In the loop below a CekNo that is no number
    // converts to 0 and so cannot raise it, and the current line is passed over because its number
    // is about to be replaced.
    qint64 son = aktif.toLongLong(&ok);
    if (!ok) {
        Dialogs::showMessage(QStringLiteral("%1 numaralı karnenin aktif çek numarası bir sayı değil; numara önerilemez.")
                                 .arg(karne));
        return;
    }
    // continue after the highest number of the book, stored or on the form
    for (int r = 0; r < mt->rowCount(); ++r)
        if (r != row && mt->value(r, QStringLiteral("KarneNo")).toString().trimmed() == karne)
            son = qMax(son, mt->value(r, QStringLiteral("CekNo")).toString().toLongLong());
    const QString sonraki = QString::number(son + 1);
    // The text length of the stored number is the book's width, leading zeros included. With 0099
    // the next is 100, which fits and is padded to 0100; with 999 the next is 1000, one digit too
    // long, so the book counts as finished and the line stays untouched.
    if (sonraki.size() > aktif.size()) {
        Dialogs::showMessage(QStringLiteral("%1 numaralı karnenin çekleri bitti.").arg(karne));
        return;
    }
    mt->setValue(row, QStringLiteral("KarneNo"), karne);
    mt->setValue(row, QStringLiteral("CekNo"), sonraki.rightJustified(aktif.size(), u'0'));
    mt->setValue(row, QStringLiteral("BK"), Dm->gvListeleReturn2);
    mt->setValue(row, QStringLiteral("SK"), Dm->gvListeleReturn3);
    mt->setValue(row, QStringLiteral("Kesideci"), Dm->gvListeleReturn4);
    mt->setValue(row, QStringLiteral("HesapNo"), Dm->gvListeleReturn5);
}

void TFCekKesim::BtnSatirKopyalaClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    bool ok = false;
    const qint64 cekNo = m_sonSatir.value(QStringLiteral("CekNo")).toString().trimmed().toLongLong(&ok);
    if (m_sonSatir.isEmpty() || !ok) {
        Dialogs::showMessage(QStringLiteral("Kopyalanacak, çek numarası sayı olan bir satır yok."));
        return;
    }
    // Copied before postRow, because posting the open line replaces m_sonSatir through
    // satirKaydedildi. The number above was read from the same state, so fields and number belong
    // to one line.
    const QVariantMap kopya = m_sonSatir;
    if (!dbgTV->postRow())
        return;
    const int row = dbgTV->insertRow();
    if (row < 0)
        return;
    // the copied rate also becomes the bordro's rate of its currency (through the line's own handler)
    for (const char* a : kKopyaAlanlari) {
        const QString alanAdi = QLatin1String(a);
        if (alanAdi == QLatin1String("KarneNo") || alanAdi == QLatin1String("CekNo"))
            continue;
        mt->setValue(row, alanAdi, kopya.value(alanAdi));
    }
    mt->setValue(row, QStringLiteral("CekNo"), QString::number(cekNo + 1));
    // Once posted, the copy is itself the last posted line, so repeated clicks count on: 101 gives
    // 102, then 103.
    dbgTV->postRow();
}

} // namespace talvo
