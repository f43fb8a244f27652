// The general invoice's header fields: the number fields with their lookups and navigation,
// the account, the date's rates, the export and discount columns, the currency, and the origin
// grid's way back to the source documents.
#include "invoicing/SerbestFatura.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "invoicing/FormOrtak.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <array>

namespace talvo {

namespace {

// EdtTarihExit compares the date field's text with this exactly, spaces included, so it has to
// stay equal to what the field holds when no date is typed. A half-filled date does not match and
// goes on to the conversion there.
const QString kBosTarih = QStringLiteral("  .  .    ");
constexpr int kCariEkrani = 184100;
// Fields of the grid columns that ihracatSutunlari shows and hides as one group. A name without a
// column in dbgTV is skipped.
const QStringList kIhracatAlanlari{QStringLiteral("TeslimSarti"), QStringLiteral("GtipNo"),
                                   QStringLiteral("EsyaGonderimSekli"), QStringLiteral("Ulke"), QStringLiteral("iL"),
                                   QStringLiteral("iLce")};
const QStringList kIskontoAlanlari{QStringLiteral("IskontoOran"), QStringLiteral("IskontoTutar"),
                                   QStringLiteral("IskontoHesapNo"), QStringLiteral("IskontoHesapUnvan")};

// The source documents an invoice's origin opens, with their rights and messages.
struct KaynakBelge {
    // The TabloAdi values that lead to this screen. An empty second entry means there is no second
    // name; the search tests for that first, so a row with an empty TabloAdi does not match such
    // an entry.
    const char* tablolar[2];
    const char* sinif;
    // Serves twice: as the right that YetkisiVarmi checks and as the screen number given to
    // ekranAc.
    int formNo;
    // Holds Turkish letters and is read with fromUtf8, while sinif is read as Latin-1 and
    // therefore has to stay plain ASCII.
    const char* mesaj;
};
// The first match wins. No table name stands in two entries, so the order is free as long as a new
// entry keeps the names unique.
constexpr std::array kKaynaklar{
    KaynakBelge{{"SATIS", "SEVK"}, "TFrmSatis", 230100, "Satış Ekranına Yetkiniz Bulunmamaktadır."},
    KaynakBelge{{"SATIS_IADE", "SEVKIADE"}, "TFrmSatisIadesi", 230500, "Satış İadesi Ekranına Yetkiniz Bulunmamaktadır."},
    KaynakBelge{{"ALIS", "MALGIRIS"}, "TFrmSatinAlma", 241000, "Alış Ekranına Yetkiniz Bulunmamaktadır."},
    KaynakBelge{{"ALIS_IADE", "ALISIADE"}, "TFrmSatinAlmaIade", 242000, "İade Ekranına Yetkiniz Bulunmamaktadır."},
    KaynakBelge{{"ISTASYON", ""}, "TFrmIstasyonFiyatli", 132500, "İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır."},
    KaynakBelge{{"URETIM", ""}, "TFrmUretimdenMalGiris", 152200, "ÜretimdenMalGiriş Ekranına Yetkiniz Bulunmamaktadır."},
    KaynakBelge{{"FIRE", ""}, "TFrmIstasyonFireFiyatli", 132100, "Fire Fiyatlı Ekranına Yetkiniz Bulunmamaktadır."},
    KaynakBelge{{"NAKIL", "NAKILIADE"}, "TFNakilFiyatli", 152920, "Nakil(Fiyatlı) Ekranına Yetkiniz Bulunmamaktadır."},
};

} // namespace

// Typing a number in add mode and leaving the field reads that invoice. AutoEdit is raised while
// the form itself presses BtnEkleClick, so an exit during that step does not start a second
// reading.
void TFrmSerbestFatura::EdtSistemNoExit()
{
    if (glbDurum != Ekle || AutoEdit || EdtSistemNo->text().trimmed().isEmpty())
        return;
    // Text that is not a whole number, such as "12a", ends here without a message and leaves the
    // form as it is.
    bool ok = false;
    const qint64 no = EdtSistemNo->text().trimmed().toLongLong(&ok);
    if (!ok)
        return;
    try {
        KayitOku(no);
    } catch (const Error&) {
        // a reading through the number field says nothing of its own
    }
}

// Works like EdtSistemNoExit, but the invoice number is passed on as text, so it may hold letters
// and leading zeros.
void TFrmSerbestFatura::EdtFaturaNoExit()
{
    if (glbDurum != Ekle || AutoEdit || EdtFaturaNo->text().trimmed().isEmpty())
        return;
    try {
        KayitOkuFatura(EdtFaturaNo->text().trimmed());
    } catch (const Error&) {
    }
}

// The service finds the neighbour of the number on screen; an empty number field converts to 0.
// The target is then read in two steps: the form is put in add mode through BtnEkleClick, and
// KayitOku fills it.
void TFrmSerbestFatura::navigasyon(Yon yon)
{
    if (!Dm)
        return;
    // Comes before Tip is used, here as in numaraArama; keep that order.
    turuAl();
    const std::optional<qint64> no = SerbestFaturaService(*Dm).git(Tip, yon, EdtSistemNo->text().trimmed().toLongLong());
    if (!no) {
        // No result for the first or last record puts the form in the empty state. For the other
        // directions it means there is nothing further that way, and the invoice on screen stays.
        if (yon == Yon::Ilk || yon == Yon::Son) {
            durumaGec(QStringLiteral("Bos"));
        }
        return;
    }
    {
        // Raised only around BtnEkleClick. The guard lowers it even when the click throws, and the
        // block ends before KayitOku, so the reading runs with AutoEdit down again.
        AutoEdit = true;
        const auto geri = qScopeGuard([this] { AutoEdit = false; });
        BtnEkleClick();
    }
    KayitOku(*no);
}

// Shared by both number fields. sonuc names the selected column whose value is to come back, and
// it has to fit the field that receives it.
void TFrmSerbestFatura::numaraArama(QLineEdit* alan, const char* sonuc)
{
    if (!Dm || glbDurum != Ekle)
        return;
    turuAl();
    // The permission text is joined as an SQL condition after "and". When it is empty, (1=1) keeps
    // the statement valid without narrowing the list.
    const QString yetki = Dm->CariYetkim.trimmed().isEmpty() ? QStringLiteral("(1=1)") : Dm->CariYetkim;
    // the kind code is the only value and enters as a literal of our own kinds table
    const QString sql =
        QStringLiteral("select bs.sistemno, bs.faturano, bs.tarih, bs.carino, v.unvan, k.adres, k.semt, k.il, bs.aciklama "
                       "from om_hr_basfatura bs join v_carihesaplar v on bs.carino = v.kartno left join om_kr_mskart k "
                       "on v.kebir = k.kebir and substring(v.kartno from 2) = k.kartno where bs.tip = ") +
        sqlQuote(Tip) + QStringLiteral(" and bs.silindi = 0 and ") + yetki +
        QStringLiteral(" order by bs.sistemno, bs.faturano");
    // Form name and field name together, so the two number fields do not share one key.
    const QString anahtar = objectName() + QLatin1Char('.') + alan->objectName();
    // The nine numbers in the list answer to the nine selected columns; adding a column means
    // adding a number.
    if (arabulKayitli(*Dm, anahtar, sql, QLatin1String(sonuc), QStringLiteral("50,50,50,100,150,150,150,150,150"),
                      alan->text())) {
        alan->setText(Dm->gvListeleReturn1);
        // setText does not make the field lose focus, so the exit handler is called by hand to
        // read the chosen invoice at once.
        if (alan == EdtSistemNo)
            EdtSistemNoExit();
        else
            EdtFaturaNoExit();
    }
    alan->setFocus();
}

void TFrmSerbestFatura::EdtSistemNoPropertiesButtonClick()
{
    numaraArama(EdtSistemNo, "sistemno");
}

void TFrmSerbestFatura::EdtFaturaNoPropertiesButtonClick()
{
    numaraArama(EdtFaturaNo, "faturano");
}

// QLineEdit has no double-click signal, so the event is caught here. Returning true keeps the
// field from doing its own word selection; other events go on to the base class.
bool TFrmSerbestFatura::eventFilter(QObject* o, QEvent* e)
{
    if (o == EdtCariNo && e->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { EdtCariNoDblClick(); });
        return true;
    }
    return TFBaseHareket::eventFilter(o, e);
}

// ---- header fields --------------------------------------------------------------------------------

void TFrmSerbestFatura::EdtCariNoExit()
{
    if (!Dm || EdtCariNo->text().trimmed().isEmpty())
        return;
    EdtCariUnvan->setText(Dm->GetCariUnvanList(EdtCariNo->text().trimmed()));
}

// The account can be looked up only while adding or changing; in Gozat the same field answers a
// double click instead.
void TFrmSerbestFatura::EdtCariNoPropertiesButtonClick()
{
    if (!Dm || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const QString yetki = Dm->CariYetkim.trimmed().isEmpty() ? QStringLiteral("(1=1)") : Dm->CariYetkim;
    // The card number in v_carihesaplar carries a letter before the number in om_kr_mskart: card
    // 0001 matches M0001 under 120 and S0001 under 320. Accounts without a card stay in the list,
    // because the join is a left join and coalesce counts a missing aktif as 1.
    const QString sql = QStringLiteral("select v.kartno as KartNo, v.unvan as Unvan, k.yetkili as Yetkili, k.adres as Adres, "
                                       "k.il as iL, k.semt as Semt from v_carihesaplar v left join om_kr_mskart k on "
                                       "k.kebir = v.kebir and (v.kebir = '120' and 'M' || k.kartno = v.kartno or "
                                       "v.kebir = '320' and 'S' || k.kartno = v.kartno) where coalesce(k.aktif, 1) = 1 "
                                       "and v.kartno not starting with 'P' and ") +
                        yetki;
    const QString anahtar = objectName() + QStringLiteral(".EdtCariNo");
    if (arabulKayitli(*Dm, anahtar, sql, QStringLiteral("KartNo"), QStringLiteral("60,120,120,120,120,120"),
                      EdtCariNo->text())) {
        EdtCariNo->setText(Dm->gvListeleReturn1);
        EdtCariNoExit();
    }
    EdtCariNo->setFocus();
}

void TFrmSerbestFatura::EdtCariNoDblClick()
{
    if (!Dm || glbDurum != Gozat)
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kCariEkrani)) {
        Dialogs::showMessage(QStringLiteral("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    ekranAc(QStringLiteral("TFOzelCariEkrani"), kCariEkrani, "DefaultCariNo", EdtCariNo->text(),
            QStringLiteral("Özel Cari Ekranı"), nullptr);
}

// Writes the three rates of the typed date. A blank or unreadable date leaves the earlier rates
// standing; SerbestFaturaKayit::kontrol refuses a header in which one of its first three rates is
// 0.
void TFrmSerbestFatura::EdtTarihExit()
{
    if (!Dm || (glbDurum != Ekle && glbDurum != Degistir) || EdtTarih->text() == kBosTarih)
        return;
    QDate tarih;
    try {
        tarih = fmt::strToDate(EdtTarih->text());
    } catch (const ConvertError&) {
        return;
    }
    const double usd = kurVeyaSifir(*Dm, tarih, QStringLiteral("USD"));
    const double eur = kurVeyaSifir(*Dm, tarih, QStringLiteral("EUR"));
    const double gbp = kurVeyaSifir(*Dm, tarih, QStringLiteral("GBP"));
    islemKurlariniYaz(usd, eur, gbp);
}

void TFrmSerbestFatura::ihracatSutunlari(bool gorunur)
{
    for (const QString& a : kIhracatAlanlari)
        if (GridColumn* c = dbgTV->columnByField(a))
            c->setVisible(gorunur);
    chcIhracat->setVisible(gorunur);
}

void TFrmSerbestFatura::iskontoSutunlari(bool gorunur)
{
    for (const QString& a : kIskontoAlanlari)
        if (GridColumn* c = dbgTV->columnByField(a))
            c->setVisible(gorunur);
}

// The columns follow the box in every state, while the VAT rates of the lines are rewritten only
// in Ekle and Degistir.
void TFrmSerbestFatura::chbIhracatClick()
{
    const bool ihracat = chbIhracat->isChecked();
    ihracatSutunlari(ihracat);
    // a stored invoice's lines change only in add and change mode
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Ticking puts 0 on each line. Unticking puts the default rate on each line and not the rate
    // it had before: a line at 10 goes to 0 and then to DefaultKdvOran.
    const double oran = ihracat ? 0.0 : (Dm ? Dm->DefaultKdvOran : 0.0);
    for (int r = 0; r < mt->rowCount(); ++r)
        mt->setValue(r, QStringLiteral("KdvOran"), oran);   // the arithmetic follows the change
}

void TFrmSerbestFatura::chb_iskontoalanlariClick()
{
    iskontoSutunlari(chb_iskontoalanlari->isChecked());
}

// Gives every line the same currency. SerbestFaturaKayit takes the invoice's currency from its
// first line, so the lines have to agree.
void TFrmSerbestFatura::chb_ParaBirimiPropertiesCloseUp()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString pb = chb_ParaBirimi->currentText();
    if (pb.isEmpty())
        return;
    for (int r = 0; r < mt->rowCount(); ++r)
        mt->setValue(r, QStringLiteral("ParaBirimi"), pb);
}

// IstisnaKod and IstisnaUnvan change only when exactly one entry is ticked; with none or several
// they keep their earlier values.
void TFrmSerbestFatura::chcIhracatPropertiesCloseUp()
{
    int sayac = 0;
    QString kod, unvan;
    for (int i = 0; i < chcIhracat->entryCount(); ++i) {
        if (!chcIhracat->isChecked(chcIhracat->entryCode(i)))
            continue;
        kod = chcIhracat->entryCode(i);
        unvan = chcIhracat->entryText(i);
        ++sayac;
    }
    if (sayac > 1) {
        Dialogs::showMessage(QStringLiteral("Aynı Anda Birden Fazla İstisna Kod Seçilemez!"));
        return;
    }
    if (sayac == 1) {
        IstisnaKod = kod;
        IstisnaUnvan = unvan;
    }
}

void TFrmSerbestFatura::dbg_originTVCellDblClick(int row)
{
    if (!Dm || row < 0 || row >= mtOrigin->rowCount())
        return;
    const QString tablo = mtOrigin->value(row, QStringLiteral("TabloAdi")).toString();
    // Id may hold several numbers separated by commas; the first one is opened, so "15,16" opens
    // 15.
    const QString no = mtOrigin->value(row, QStringLiteral("Id")).toString().section(QLatin1Char(','), 0, 0);
    // A TabloAdi that fits no entry falls out of the loop, and the double click does nothing.
    for (const KaynakBelge& k : kKaynaklar) {
        if (tablo != QLatin1String(k.tablolar[0]) && (!*k.tablolar[1] || tablo != QLatin1String(k.tablolar[1])))
            continue;
        if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, k.formNo)) {
            Dialogs::showMessage(QString::fromUtf8(k.mesaj));
            return;
        }
        ekranAc(QString::fromLatin1(k.sinif), k.formNo, "DefaultHareketNo", no, tablo, nullptr);
        return;
    }
}

} // namespace talvo
