/*
 * Produces the detailed account statement as a preview, a workbook or a mail attachment. A run
 * reads the filters, lets the service fill the row table `mt` and the totals, and turns the totals
 * into named texts in `nesneler`. The preview and the workbook both draw on these three, so a
 * later mail step can make its attachment without querying the movements again. A new run clears
 * the previous preview and its success mark first. The built-in template and the workbook each lay
 * out three kinds of row: main rows, goods details and cheque or note details.
 */
#include "accounts/CariHareketDetay.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/report/Report.h"
#include "platform/report/XlsxKitap.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

namespace talvo {

namespace {


// Quantities in the summary go through this format as well, not just amounts.
QString tutar(double v)
{
    return fmt::formatFloat(bicim::kIkiHane, v);
}

// name prefix of the summary objects per cheque / note kind
struct TurNesne {
    // The key under which the run's totals hold this kind.
    const char* tur;
    // For cheques and notes this is the start of an object name: "CCiro" with "Tutar" and "TL"
    // gives CCiroTutarTL. For quantities it is the whole name.
    const char* nesne;
};
// The order must match the row labels in yerlesikSablon (Ciro, Alım, Kesim, CIade, Iade), which
// are paired with it by position. The box builder there takes arrays of exactly five.
const TurNesne kCekNesneleri[] = {{"CEKCIRO", "CCiro"}, {"CEKALIM", "CAlim"}, {"CEKKESIM", "CKesim"},
                                  {"CEKCARIIADE", "CCIade"}, {"CEKIADE", "CIade"}};
const TurNesne kSenetNesneleri[] = {{"SENETCIRO", "SCiro"}, {"SENETALIM", "SAlim"}, {"SENETKESIM", "SKesim"},
                                    {"SENETCARIIADE", "SCIade"}, {"SENETIADE", "SIade"}};
// Each object name here must end in "Miktar": the template cuts six letters off to get the label,
// so "SVMiktar" is labelled "SV".
const TurNesne kMiktarNesneleri[] = {{"Sevk", "SVMiktar"}, {"SevkIade", "SIMiktar"}, {"MalGiris", "MGMiktar"},
                                     {"AlisIade", "AIMiktar"}, {"Istasyon", "ISTMiktar"}, {"Uretim", "URTMiktar"}};

} // namespace

// The two template functions are static, so they can be handed to the base before this object
// exists.
TFCariHareketDetay::TFCariHareketDetay(QWidget* parent)
    : TFCariEkstreTaban(QStringLiteral("CariHareketDetay"), true, &sablonDosyasi, &yerlesikSablon, parent)
{
    setObjectName(QStringLiteral("FCariHareketDetay"));
    setWindowTitle(QStringLiteral("Cari Hareket Detay"));
    Tag = 182300;
    CariHareketDetayService::alanlar(mt);
    BtnExcel = new QPushButton(QStringLiteral("EXCEL"), BtnYazdir->parentWidget());
    BtnExcel->setObjectName(QStringLiteral("BtnExcel"));
    // The button goes right after the print button when the parent has a box layout; with another
    // layout it is still created and connected but gets no place in it.
    if (auto* lay = BtnYazdir->parentWidget()->layout())
        if (auto* box = qobject_cast<QBoxLayout*>(lay))
            box->insertWidget(box->indexOf(BtnYazdir) + 1, BtnExcel);
    // Output 1 means the workbook in calistir; the button uses the same entry point as printing,
    // with a different output number.
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnYazdirClick(1); });
}

TFCariHareketDetay::~TFCariHareketDetay()
{
    // The entry is cleared only while it still points to this screen, so closing an old one does
    // not unregister its successor.
    if (Screens::instance(QStringLiteral("TFCariHareketDetay")) == this)
        Screens::setInstance(QStringLiteral("TFCariHareketDetay"), nullptr);
}

QString TFCariHareketDetay::sablonDosyasi()
{
    // The path can be asked for before Dm exists; the program folder is then passed as empty.
    // excelDosyasi has no such fallback and needs Dm.
    return report::templateFile(QStringLiteral("CariEkstreDetay"), Dm ? Dm->ExeYolu : QString());
}

QString TFCariHareketDetay::excelDosyasi()
{
    return Dm->VeriYolu + QStringLiteral("CariHareketDetay.xlsx");
}

// Builds the layout used when the template file is missing. One data band serves every row kind:
// the texts of the kinds lie over each other in the same band, and a visible condition on Tip
// decides which of them appear. Object names must match the keys of nesneleriDoldur, and the field
// names those of `mt`.
QString TFCariHareketDetay::yerlesikSablon()
{
    // An empty Tip marks a main row, 'HAREKET' a goods detail and 'CEK' a cheque or note detail.
    const QString ana = QStringLiteral("frxDBDataset1.Tip = ''");
    const QString detay = QStringLiteral("not (frxDBDataset1.Tip = '')");
    const QString mal = QStringLiteral("frxDBDataset1.Tip = 'HAREKET'");
    const QString cek = QStringLiteral("frxDBDataset1.Tip = 'CEK'");
    // Attributes and content are filled in together by the last arg call, so a percent sign in one
    // of them is not taken for a placeholder.
    const auto t = [](const QString& ad, double sol, double en, const QString& icerik, const QString& ek = {}) {
        return QStringLiteral("<text name=\"%1\" left=\"%2\" top=\"0\" width=\"%3\" height=\"4.5\"%4>%5</text>")
            .arg(ad).arg(sol).arg(en).arg(ek, icerik);
    };
    const QString sayi = QStringLiteral(" align=\"right\" format=\"###,##0.00\"");
    const QString kirmizi = QStringLiteral(" color=\"#ff0000\" size=\"7\"");
    QString veri;
    veri += t(QStringLiteral("Tarih"), 0, 16, QStringLiteral("[frxDBDataset1.Tarih]"),
              QStringLiteral(" format=\"dd.mm.yyyy\" size=\"8\" visible=\"%1\"").arg(ana));
    veri += t(QStringLiteral("Aciklama"), 16, 54, QStringLiteral("[frxDBDataset1.Aciklama]"),
              QStringLiteral(" size=\"8\" visible=\"%1\"").arg(ana));
    // Detail rows start 4 units further right than main rows and are printed in small red type,
    // which sets them apart from the movement above.
    veri += t(QStringLiteral("Kod"), 4, 40, QStringLiteral("[frxDBDataset1.Kod]"), kirmizi + QStringLiteral(" visible=\"%1\"").arg(detay));
    veri += t(QStringLiteral("Unvan"), 44, 26, QStringLiteral("[frxDBDataset1.Unvan]"),
              QStringLiteral(" size=\"7\" visible=\"%1\"").arg(mal));
    veri += t(QStringLiteral("Borc"), 70, 18, QStringLiteral("[frxDBDataset1.Borc]"), sayi + QStringLiteral(" size=\"8\" visible=\"%1\"").arg(ana));
    veri += t(QStringLiteral("Alacak"), 88, 18, QStringLiteral("[frxDBDataset1.Alacak]"), sayi + QStringLiteral(" size=\"8\" visible=\"%1\"").arg(ana));
    veri += t(QStringLiteral("PB"), 106, 10, QStringLiteral("[frxDBDataset1.PB]"), QStringLiteral(" size=\"8\" visible=\"%1\"").arg(ana));
    veri += t(QStringLiteral("DBorc"), 116, 18, QStringLiteral("[frxDBDataset1.DBorc]"), sayi + QStringLiteral(" size=\"8\" visible=\"%1\"").arg(ana));
    veri += t(QStringLiteral("DAlacak"), 134, 18, QStringLiteral("[frxDBDataset1.DAlacak]"), sayi + QStringLiteral(" size=\"8\" visible=\"%1\"").arg(ana));
    veri += t(QStringLiteral("DBakiye"), 152, 20, QStringLiteral("[frxDBDataset1.DBakiye]"), sayi + QStringLiteral(" size=\"8\" visible=\"%1\"").arg(ana));
    // detail rows: quantity, unit price and amount of goods; amount and currency of cheques and notes
    veri += t(QStringLiteral("DetayBorc"), 70, 18, QStringLiteral("[IIF(%1, 'Mik: ', 'Tut: ')][FORMATFLOAT('###,##0.00', frxDBDataset1.Borc)]").arg(mal),
              QStringLiteral(" align=\"right\"") + kirmizi + QStringLiteral(" visible=\"%1\"").arg(detay));
    // Goods rows carry the unit price in the Alacak field; cheque rows have no text here because
    // their amount stands in the column before.
    veri += t(QStringLiteral("DetayAlacak"), 88, 18, QStringLiteral("Bf: [FORMATFLOAT('###,##0.00', frxDBDataset1.Alacak)]"),
              QStringLiteral(" align=\"right\"") + kirmizi + QStringLiteral(" visible=\"%1\"").arg(mal));
    veri += t(QStringLiteral("DetayPB"), 106, 10, QStringLiteral("[frxDBDataset1.PB]"), kirmizi + QStringLiteral(" visible=\"%1\"").arg(cek));
    // This label takes the same place as DetayPB above. The two conditions exclude each other, so
    // they never print on top of one another.
    veri += t(QStringLiteral("DetayTut"), 106, 10, QStringLiteral("Tut:"), kirmizi + QStringLiteral(" visible=\"%1\"").arg(mal));
    veri += t(QStringLiteral("DetayDBorc"), 116, 18, QStringLiteral("[FORMATFLOAT('###,##0.00', frxDBDataset1.DBorc)]"),
              QStringLiteral(" align=\"right\"") + kirmizi + QStringLiteral(" visible=\"%1\"").arg(mal));

    QString basliklar;
    // The widths must add up to the left positions of the data texts: BORÇ starts at 16 + 54 = 70,
    // exactly where Borc is placed, and BAKİYE at 152. Changing a width here means moving the data
    // texts too.
    const std::pair<const char*, double> kolonlar[] = {{"TARİH", 16}, {"AÇIKLAMA", 54}, {"BORÇ", 18}, {"ALACAK", 18},
                                                       {"PB", 10},    {"DBORC", 18},    {"DALACAK", 18}, {"BAKİYE", 20}};
    double sol = 0;
    for (const auto& [b, en] : kolonlar) {
        basliklar += QStringLiteral("<text left=\"%1\" top=\"17\" width=\"%2\" height=\"5\" bold=\"true\" frame=\"b\">%3</text>")
                         .arg(sol).arg(en).arg(QString::fromUtf8(b));
        sol += en;
    }
    QString stok, cekKutu, senetKutu;
    // The six quantity lines start at 6 and step by 4.5, so the last one stands at 28.5 and ends
    // at 33, above the hidden texts at 34.
    double y = 6;
    for (const TurNesne& n : kMiktarNesneleri) {
        const QString kisa = QString::fromLatin1(n.nesne).chopped(6);
        stok += QStringLiteral("<text left=\"0\" top=\"%1\" width=\"14\" height=\"4.5\">%2</text>"
                               "<text name=\"%3\" left=\"14\" top=\"%1\" width=\"30\" height=\"4.5\" align=\"right\"></text>")
                    .arg(y).arg(kisa, QLatin1String(n.nesne));
        y += 4.5;
    }
    // Draws one summary box at x: a label column of 12 and three currency columns of 18, together
    // the title's width of 66. Row r takes its label from `satirlar` and its object names from
    // `liste`, both by position.
    const auto kutu = [](const TurNesne (&liste)[5], double x, const char* baslik) {
        QString s = QStringLiteral("<text left=\"%1\" top=\"1\" width=\"66\" height=\"5\" bold=\"true\" frame=\"b\">%2</text>")
                        .arg(x).arg(QString::fromUtf8(baslik));
        const char* pbler[] = {"TL", "USD", "EUR"};
        for (int i = 0; i < 3; ++i)
            s += QStringLiteral("<text left=\"%1\" top=\"6\" width=\"18\" height=\"4.5\" bold=\"true\" align=\"right\">%2</text>")
                     .arg(x + 12 + i * 18).arg(QLatin1String(pbler[i]));
        const char* satirlar[] = {"Ciro", "Alım", "Kesim", "CIade", "Iade"};
        for (int r = 0; r < 5; ++r) {
            const double yy = 10.5 + r * 4.5;
            s += QStringLiteral("<text left=\"%1\" top=\"%2\" width=\"12\" height=\"4.5\">%3</text>")
                     .arg(x).arg(yy).arg(QString::fromUtf8(satirlar[r]));
            for (int i = 0; i < 3; ++i)
                s += QStringLiteral("<text name=\"%1Tutar%2\" left=\"%3\" top=\"%4\" width=\"18\" height=\"4.5\" align=\"right\"></text>")
                         .arg(QLatin1String(liste[r].nesne), QLatin1String(pbler[i]))
                         .arg(x + 12 + i * 18)
                         .arg(yy);
        }
        return s;
    };
    // With a width of 66 the cheque box covers 56 to 122 and the note box 124 to 190, the full
    // width of the page area.
    cekKutu = kutu(kCekNesneleri, 56, "ÇEK(tutar)");
    senetKutu = kutu(kSenetNesneleri, 124, "SENET(tutar)");
    // The five parts are inserted by a single arg call, so their own text is not searched for
    // placeholders. The texts with the condition 1 = 0 never print, yet they give Lbbakiye and
    // LbMiktar an object to be set on.
    return QStringLiteral(
               "<report><page size=\"A4\" orientation=\"portrait\" margins=\"10\" font=\"Arial\" font-size=\"8\">"
               "<band type=\"pageHeader\" height=\"23\">"
               "<text name=\"Baslik\" left=\"0\" top=\"0\" width=\"190\" height=\"7\" align=\"center\" bold=\"true\" size=\"12\">"
               "CARİ HAREKET DETAY</text>"
               "<text name=\"LbCariNo\" left=\"0\" top=\"8\" width=\"40\" height=\"5\" bold=\"true\"></text>"
               "<text name=\"LbCariUnvan\" left=\"40\" top=\"8\" width=\"90\" height=\"5\" bold=\"true\"></text>"
               "<text name=\"Zaman\" left=\"130\" top=\"8\" width=\"60\" height=\"5\" align=\"right\">[DATE]-[TIME]</text>"
               "<text name=\"LbMutabakat\" left=\"130\" top=\"12\" width=\"60\" height=\"5\" align=\"right\"></text>"
               "%1</band>"
               "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"4.5\">%2</band>"
               "<band type=\"reportSummary\" height=\"40\">"
               "<line left=\"0\" top=\"0\" width=\"190\" height=\"0\"/>"
               "<text left=\"0\" top=\"1\" width=\"44\" height=\"5\" bold=\"true\" frame=\"b\">STOK(miktar)</text>%3%4%5"
               "<text left=\"0\" top=\"34\" width=\"20\" height=\"4.5\" visible=\"1 = 0\">BAKIYE</text>"
               "<text name=\"Lbbakiye\" left=\"20\" top=\"34\" width=\"30\" height=\"4.5\" visible=\"1 = 0\"></text>"
               "<text left=\"60\" top=\"34\" width=\"20\" height=\"4.5\" visible=\"1 = 0\">MIKTAR</text>"
               "<text name=\"LbMiktar\" left=\"80\" top=\"34\" width=\"30\" height=\"4.5\" visible=\"1 = 0\"></text>"
               "</band></page></report>")
        .arg(basliklar, veri, stok, cekKutu, senetKutu);
}

void TFCariHareketDetay::onAyarUygula(const CariEkstreOnAyar& o)
{
    QString ms;
    // The side passed in `Cari` wins; without it the first letter of the account number decides.
    // For openers other than the hub `ms` stays empty and the customer or supplier filter is not
    // touched.
    if (o.ekstre == QLatin1String("OzelCari"))
        ms = Cari.isEmpty() ? o.cariNo.left(1) : Cari;
    if (ms == QLatin1String("M") || ms == QLatin1String("S")) {
        Cari = ms;
        cb_MS->setChecked(true);
        const QString oge = ms == QLatin1String("M") ? QStringLiteral("Müşteri") : QStringLiteral("Satıcı");
        // Earlier ticks are cleared first, so exactly the opener's side remains selected.
        chb_Ms->uncheckAll();
        chb_Ms->setChecked(oge, true);
    }
}

// Translates the totals of the finished run into texts keyed by template object name. It must run
// after the service has filled `toplam` and before either output, since the preview writes these
// texts into the report and the workbook takes its reconciliation text from here.
void TFCariHareketDetay::nesneleriDoldur(const CariEkstreFiltre& f)
{
    nesneler.clear();
    nesneler.insert(QStringLiteral("LbCariNo"), f.cariNo);
    nesneler.insert(QStringLiteral("LbCariUnvan"), Dm->GetCariUnvanList(f.cariNo));
    const QDate m = Dm->Mutabakat(f.cariNo);
    // Without a valid date the label is still written, with nothing after the colon.
    nesneler.insert(QStringLiteral("LbMutabakat"),
                    QStringLiteral("Mutabakat : ") + (m.isValid() ? m.toString(QStringLiteral("dd.MM.yyyy")) : QString()));
    nesneler.insert(QStringLiteral("LbMiktar"), tutar(toplam.netMiktar));
    // A kind that had no movements has no entry in the totals and is shown as zero, so no object
    // keeps a leftover text from the template.
    for (const TurNesne& n : kMiktarNesneleri)
        nesneler.insert(QLatin1String(n.nesne), tutar(toplam.miktar.value(QLatin1String(n.tur))));
    for (const char* pb : {"TL", "USD", "EUR"}) {
        for (const TurNesne& n : kCekNesneleri)
            nesneler.insert(QLatin1String(n.nesne) + QStringLiteral("Tutar") + QLatin1String(pb),
                            tutar(toplam.cek.value(QLatin1String(n.tur)).value(QLatin1String(pb))));
        for (const TurNesne& n : kSenetNesneleri)
            nesneler.insert(QLatin1String(n.nesne) + QStringLiteral("Tutar") + QLatin1String(pb),
                            tutar(toplam.senet.value(QLatin1String(n.tur)).value(QLatin1String(pb))));
    }
    nesneler.insert(QStringLiteral("Lbbakiye"), tutar(toplam.bakiye));
}

// Renders the current rows and texts into a new preview without showing it. The template has to be
// loaded before texts and rows are attached, and prepare comes last because it lays out what has
// been set by then.
void TFCariHareketDetay::onizlemeHazirla()
{
    m_onizleme = std::make_unique<TFOnizleme>(this);
    m_onizleme->Tip = QStringLiteral("CariHareketDetay");
    report::Report& r = m_onizleme->frxReport1;
    sablonYukle(r, sablonDosyasi(), yerlesikSablon(), QStringLiteral("CariEkstreDetay"));
    // a template without one of the objects simply does not show that value
    for (auto it = nesneler.cbegin(); it != nesneler.cend(); ++it)
        r.setText(it.key(), it.value());
    r.setDataset(QStringLiteral("frxDBDataset1"), mt);
    r.prepare();
}

// Runs one output and tells the base whether there is something to mail. The account filter is
// compulsory here, unlike the other filters. An early return leaves the success mark at -1.
bool TFCariHareketDetay::calistir(int cikti)
{
    // The old mark and preview go before the first check, so a refused or cancelled run cannot
    // lead to a mail with the previous run's report.
    m_sonCikti = -1;
    m_onizleme.reset();
    if (!cb_CariNo->isChecked()) {
        Dialogs::showMessage(QStringLiteral("Cari Seçiniz!"));
        return false;
    }
    const CariEkstreFiltre f = filtre();
    if (!filtreGecerli(f))
        return false;
    const CariEkstreFiltreService fs(kartyetkim);
    CariHareketDetayService s(*Dm, fs);
    // A cancelled collection ends the run before texts or files are made from a partly filled
    // table.
    if (!ilerlemeyle([&](const std::function<bool(int)>& devam) { return s.topla(f, mt, toplam, devam); }))
        return false;
    nesneleriDoldur(f);
    m_sonCikti = cikti;
    // The workbook is written and opened without building a preview; mailAdimi renders one later
    // if a PDF is wanted.
    if (cikti == 1) {
        kitapYaz(f, true);
        return true;
    }
    onizlemeHazirla();
    // The preview object outlives its window, because the mail step exports the PDF from it.
    modal(*m_onizleme);
    return true;
}

// Writes the rows of the last run into a workbook and returns the path written. Counted from 0,
// row 0 holds the title, row 1 the account and date, rows 2 and 3 the headings, row 4 the
// carry-over and the rows from 5 on the movements. An empty `yol` means the fixed file in the data
// folder.
QString TFCariHareketDetay::kitapYaz(const CariEkstreFiltre& f, bool ac, const QString& yol)
{
    report::XlsxKitap k;
    k.ortala(0, 3);
    k.ortala(1, 1);
    k.satirYuksekligi(0, 10);
    const double genislik[] = {8, 10, 8, 8, 8, 10, 10, 10};
    for (int c = 0; c < 8; ++c)
        k.sutunGenisligi(c, genislik[c]);
    k.metin(0, 0, QString());
    k.metin(0, 3, QStringLiteral("CARİ EKSTRE(DETAY)"));
    k.birlestir(0, 0, 0, 7);
    k.kalin(0, 0, 0, 7);
    k.kalin(2, 0, 2, 7);
    k.yaziBoyu(0, 0, 0, 7, 10);
    const char* b3[] = {"TARIH", "ACIKLAMA", "BORC", "ALACAK", "PB", "DBORC", "DALACAK", "DBAKIYE"};
    for (int c = 0; c < 8; ++c)
        k.metin(2, c, QString::fromLatin1(b3[c]));
    k.yaziBoyu(3, 0, 3, 8, 10);
    k.kalin(3, 0, 3, 8);
    // The second heading line names the detail columns, goods first and cheques second: "MIK/VADE"
    // is a quantity for goods and a due date for cheques. It starts at column 1 because detail
    // rows leave column 0 empty.
    const char* b4[] = {"MOD/BNO", "UNV/NO", "MIK/VADE", "BF/TUT", "TUT/PB"};
    for (int c = 0; c < 5; ++c)
        k.metin(3, c + 1, QString::fromLatin1(b4[c]));

    // Row 4 stays reserved for the carry-over even when the table has none, so movements start at
    // the same place in every workbook.
    int satir = 5;
    QString ilkCari;
    // a row's cells from its fields, each written as text, amount or date, then its font size
    enum class Yazim { Metin, Sayi, Tarih };
    struct Hucre {
        int sutun;
        const char* alan;
        Yazim yazim;
    };
    constexpr Yazim M = Yazim::Metin, S = Yazim::Sayi, T = Yazim::Tarih;
    for (int i = 0; i < mt.rowCount(); ++i) {
        const auto v = [&](const char* a) { return mt.value(i, QString::fromLatin1(a)); };
        const auto yaz = [&](int r, std::initializer_list<Hucre> hucreler, int boy) {
            for (const Hucre& h : hucreler) {
                if (h.yazim == M)
                    k.metin(r, h.sutun, v(h.alan).toString());
                else if (h.yazim == S)
                    k.sayi(r, h.sutun, v(h.alan).toDouble());
                else
                    k.tarih(r, h.sutun, v(h.alan).toDate());
            }
            // The size is set across columns 0 to 7 whether or not a cell was written: 8 for main
            // rows, 7 for details.
            k.yaziBoyu(r, 0, r, 7, boy);
        };
        const QString tip = v("Tip").toString();
        const int id = v("Id").toInt();
        // The carry-over is recognised by Id 0 with an empty Tip. The continue below skips the row
        // counter, so it uses up no movement row.
        if (id == 0 && tip.isEmpty()) {
            // the carry-over row in row 5
            k.metin(4, 0, f.tarih1.trimmed());
            // Movement debit and credit are fixed at zero for the carry-over; its amounts appear
            // in the DBorc, DAlacak and DBakiye columns.
            k.sayi(4, 2, 0);
            k.sayi(4, 3, 0);
            yaz(4, {{1, "Aciklama", M}, {4, "PB", M}, {5, "DBorc", S}, {6, "DAlacak", S}, {7, "DBakiye", S}}, 8);
            continue;
        }
        if (tip.isEmpty()) {
            // The heading's account comes from the first movement, not from the filter. A table
            // with just a carry-over leaves it empty.
            if (ilkCari.isEmpty())
                ilkCari = v("CariNo").toString();
            // The movement date is written as text in a fixed form, whereas a cheque's due date
            // below goes in as a date value.
            k.metin(satir, 0, v("Tarih").toDate().toString(QStringLiteral("dd.MM.yyyy")));
            yaz(satir,
                {{1, "Aciklama", M}, {2, "Borc", S}, {3, "Alacak", S}, {4, "PB", M}, {5, "DBorc", S}, {6, "DAlacak", S},
                 {7, "DBakiye", S}},
                8);
        } else if (tip == QLatin1String("CEK")) {
            // The fields change columns for cheques: the amount from Borc moves to column 4 and
            // the currency to column 5, to fit the second heading line.
            yaz(satir, {{1, "BelgeNo", M}, {2, "No", M}, {3, "Vade", T}, {4, "Borc", S}, {5, "PB", M}}, 7);
        } else {
            yaz(satir, {{1, "Kod", M}, {2, "Ad", M}, {3, "Borc", S}, {4, "Alacak", S}, {5, "DBorc", S}}, 7);
        }
        ++satir;
    }
    // Row 1 can be filled only now, since the loop had to find the account first. With no account
    // found, the title lookup is skipped.
    k.metin(1, 0, ilkCari);
    k.metin(1, 1, ilkCari.isEmpty() ? QString() : Dm->GetCariUnvanList(ilkCari));
    // This text comes from nesneleriDoldur, so that method must have run for the same rows.
    k.metin(1, 2, nesneler.value(QStringLiteral("LbMutabakat")));
    k.birlestir(1, 0, 1, 1);
    k.kalin(1, 0, 1, 1);
    k.yaziBoyu(1, 0, 1, 1, 11);
    k.metin(1, 6, QString());
    k.metin(1, 7, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    k.birlestir(1, 6, 1, 7);
    k.kalin(1, 6, 1, 7);
    k.yaziBoyu(1, 6, 1, 7, 11);
    // After the loop `satir` is the first free row: three movement and detail rows fill 5 to 7 and
    // the totals go into row 8.
    k.metin(satir, 2, QStringLiteral("MIKTAR"));
    k.sayi(satir, 3, toplam.netMiktar);
    k.metin(satir, 6, QStringLiteral("BAKİYE"));
    k.sayi(satir, 7, toplam.bakiye);
    k.kalin(satir, 0, satir, 7);
    k.yaziBoyu(satir, 0, satir, 7, 10);
    const QString yazilan = k.kaydet(yol.isEmpty() ? excelDosyasi() : yol);
    // The "EXCEL" button opens the finished file; the mail step passes false and only needs the
    // path.
    if (ac)
        TFOnizleme::dosyaAcici()(yazilan);
    return yazilan;
}

// Relies on the mark left by calistir instead of its own parameter: below 0 no run has produced an
// output, and no mail is offered. The attachment type follows the mail box and not the output just
// made, so a previewed run can be mailed as a workbook and the reverse.
void TFCariHareketDetay::mailAdimi(int)
{
    if (m_sonCikti < 0)
        return;
    const bool excel = cbMail->currentText() == QLatin1String("Excel");
    // The filter is read from the screen again, but the attachment's rows and totals are still
    // those held from the run.
    const CariEkstreFiltre f = filtre();
    // A list such as "M1,M2" or a range text with "arasında" names several accounts, so no single
    // one is passed on for the address proposal.
    const QString cari = f.cariNo.contains(u',') || f.cariNo.contains(QStringLiteral("arasında")) ? QString() : f.cariNo;
    mailGonder(QStringLiteral("CariHareketDetay"), excel ? QStringLiteral("xlsx") : QStringLiteral("pdf"), cari,
               [&](const QString& yol) {
                   // A separate path keeps the attachment apart from the fixed workbook that the
                   // "EXCEL" button writes.
                   if (excel)
                       return kitapYaz(f, false, yol);
                   if (!m_onizleme)
                       onizlemeHazirla();   // after "EXCEL": rendered without a preview
                   m_onizleme->frxReport1.exportPdf(yol);
                   return yol;
               });
}


} // namespace talvo
