/*
 * Builds the subcontractor cost report from station movement lines. The form turns its ticked
 * boxes into a filter with optional parts, the service runs one query from it and fills a memory
 * table, and the report engine prints that table in a preview. The field names from alanlar() tie
 * the steps together: table columns, row values and the template's placeholders all depend on
 * them. The layout comes from a template file when one exists and otherwise from the text built in
 * yerlesikSablon().
 */
#include "production/FasoncuMaliyet.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/FiltreIzgarasi.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QToolButton>

namespace talvo {

// The order matters as much as the names: the constructor creates the table's fields from this
// list, and hazirla() fills them by position.
QStringList FasoncuMaliyetService::alanlar()
{
    return {QStringLiteral("FasoncuKod"), QStringLiteral("IstasyonNo"), QStringLiteral("Tarih"),
            QStringLiteral("HareketNo"),  QStringLiteral("StokKod"),    QStringLiteral("Unvan"),
            QStringLiteral("BMiktar"),    QStringLiteral("BirimFiyat"), QStringLiteral("ParaBirimi"),
            QStringLiteral("Miktar"),     QStringLiteral("Tutar")};
}

// A filter part without a value adds no condition, so an empty filter returns all lines that are
// not deleted. Each part adds its own fragment to the where clause, starting with and.
void FasoncuMaliyetService::hazirla(const FasoncuMaliyetFiltresi& f, MemTable& mt)
{
    QString k;
    QVariantMap b;
    // There is no space after and, so the code relies on GetFilter's text to bring its own
    // separator.
    if (f.fasoncu)
        k += QStringLiteral(" and") + TDm::GetFilter(QStringLiteral("bs.fasoncukod"), *f.fasoncu);
    if (f.tarih) {
        k += QStringLiteral(" and bs.tarih between :t1 and :t2");
        b.insert(QStringLiteral("t1"), f.tarih->first);
        b.insert(QStringLiteral("t2"), f.tarih->second);
    }
    if (f.stok)
        k += QStringLiteral(" and") + TDm::GetFilter(QStringLiteral("ds.stokkod"), *f.stok);
    if (f.modelOnEk) {
        // This compares the beginning of the code only: AB1 keeps AB10 and AB1-X but not AB2.
        k += QStringLiteral(" and ds.modelkod starting with :m");
        b.insert(QStringLiteral("m"), *f.modelOnEk);
    }
    if (f.istasyon)
        k += QStringLiteral(" and") + TDm::GetFilter(QStringLiteral("bs.istasyonno"), *f.istasyon);
    // The fragments go in right after the deleted test, which gives their leading and something to
    // follow. The inner join to the stock cards also means that a line whose stock code has no
    // card does not appear.
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select bs.fasoncukod, bs.istasyonno, bs.tarih, bs.hareketno, ds.stokkod, sk.unvan, ds.bmiktar, "
                       "ds.birimfiyat, ds.parabirimi, ds.miktar From tek_hr_basistasyonhareket bs Join "
                       "tek_hr_detistasyonhareket ds On ds.hareketno=bs.hareketno Join sss_kr_stokkart sk On "
                       "sk.stokkod=ds.stokkod Where coalesce(bs.silindi, 0)=0%1 Order By bs.fasoncukod, bs.istasyonno, "
                       "bs.hareketno, ds.stokkod")
            .arg(k),
        b);
    // Rows are collected first and swapped in together, so an error while reading leaves the table
    // as it was.
    QList<QVariantList> satirlar;
    while (q.next()) {
        // The amount is computed here from bmiktar and not from miktar: a bmiktar of 12 at 2.50
        // gives 30, whatever miktar says. A line with a blank currency is counted as TL, which
        // also decides the total it falls into.
        const double bm = q.value(6).toDouble(), bf = q.value(7).toDouble();
        const QString pb = q.value(8).toString().trimmed();
        satirlar << QVariantList{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2),
                                 q.value(3).toLongLong(), q.value(4).toString().trimmed(), q.value(5).toString().trimmed(),
                                 bm, bf, pb.isEmpty() ? QStringLiteral("TL") : pb, q.value(9).toDouble(), bm * bf};
    }
    mt.replaceRows(satirlar);
}

// Adds up the amounts per currency without converting them. Lines of 100 and 50 TL and one of 20
// USD give 150 TL followed by 20 USD; the map sorts by currency, so the order does not depend on
// the rows. An empty table gives an empty text.
QString FasoncuMaliyetService::toplamlar(const MemTable& mt)
{
    QMap<QString, double> t;
    for (int r = 0; r < mt.rowCount(); ++r)
        t[mt.value(r, QStringLiteral("ParaBirimi")).toString()] += mt.value(r, QStringLiteral("Tutar")).toDouble();
    QStringList l;
    for (auto it = t.cbegin(); it != t.cend(); ++it)
        l << fmt::formatFloat(bicim::kIkiHane, it.value()) + QLatin1Char(' ') + it.key();
    return l.join(QStringLiteral("  "));
}

TFrmFasoncuMaliyet::TFrmFasoncuMaliyet(QWidget* parent) : TFrmMizanRapor(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FrmFasoncuMaliyet"));
    setWindowTitle(QStringLiteral("FASONCU MALIYET"));
    BtnGrafik->hide();
    FiltreIzgarasi fi(Grup, new QGridLayout(Grup));
    ChbTarih = fi.kutu("ChbTarih", QStringLiteral("Tarih"));
    EdtTarih1 = fi.edit("EdtTarih1");
    EdtTarih2 = fi.edit("EdtTarih2", 2);
    for (QLineEdit* e : {EdtTarih1, EdtTarih2})
        e->setInputMask(QStringLiteral("99.99.9999;_"));
    // the picker rows: box "Chb<ad>" captioned <ad>, its edit "Edt<ad>"
    struct Secici {
        // These are pointers to the form's own members, so the loop below can store each widget it
        // creates in the right one.
        QCheckBox** kutu;
        QLineEdit** alan;
        const char *ad, *sql, *sonuc, *genislik;
    };
    for (const Secici& r : {
             Secici{&ChbFasoncu, &EdtFasoncu, "Fasoncu", "select paketcikod,Unvan From sss_kr_paketci", "paketcikod",
                    "100,200"},
             Secici{&ChbModelKod, &EdtModelKod, "ModelKod", "select modelkod,unvan From sss_kr_modelkart", "modelkod",
                    "100,200"},
             Secici{&ChbStokKod, &EdtStokKod, "StokKod", "select Stokkod,Unvan From sss_kr_stokkart", "Stokkod",
                    "150,250"},
             Secici{&ChbIstasyonKod, &EdtIstasyonKod, "IstasyonKod", "select distinct istasyon From tek_pr_istasyon",
                    "istasyon", "150"},
         }) {
        ++fi.satir;
        const QString ad = QLatin1String(r.ad);
        *r.kutu = fi.kutu(QStringLiteral("Chb") + ad, ad);
        *r.alan = fi.secici(QStringLiteral("Edt") + ad, QLatin1String(r.sql), QLatin1String(r.sonuc),
                            QLatin1String(r.genislik));
    }
    // Creates the columns in exactly the order in which hazirla() supplies its values.
    for (const QString& f : FasoncuMaliyetService::alanlar())
        mt->addField(f, QMetaType(QMetaType::QVariant));
    // Every box shares one handler, so a new filter box also needs an entry in the table inside
    // ChbTarihClick.
    for (QCheckBox* c : std::as_const(fi.kutular))
        connectGuarded(c, &QCheckBox::toggled, this, [this] { ChbTarihClick(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    // Run once by hand to bring the edits in line with the boxes before anyone toggles one.
    ChbTarihClick();
}

TFrmFasoncuMaliyet::~TFrmFasoncuMaliyet() = default;

// Brings all edits and their buttons in line with the boxes at once, whichever box was toggled.
void TFrmFasoncuMaliyet::ChbTarihClick()
{
    const QList<QPair<QCheckBox*, QList<QLineEdit*>>> eslesme{
        {ChbTarih, {EdtTarih1, EdtTarih2}}, {ChbFasoncu, {EdtFasoncu}}, {ChbModelKod, {EdtModelKod}},
        {ChbStokKod, {EdtStokKod}},         {ChbIstasyonKod, {EdtIstasyonKod}}};
    for (const auto& [k, edits] : eslesme)
        for (QLineEdit* e : edits) {
            e->setEnabled(k->isChecked());
            // The button is found by name: EdtFasoncu loses its first three letters and becomes
            // BtnFasoncu. An edit without such a button is simply passed over.
            if (QWidget* b = findChild<QToolButton*>(QStringLiteral("Btn") + e->objectName().mid(3)))
                b->setEnabled(k->isChecked());
        }
}

// An unticked box gives no value at all, while a ticked box with an empty edit still gives a
// filter with empty text. The dates are parsed only when their box is ticked; text that cannot be
// read throws from here and no report is built.
std::optional<FasoncuMaliyetFiltresi> TFrmFasoncuMaliyet::filtre()
{
    FasoncuMaliyetFiltresi f;
    if (ChbTarih->isChecked())
        f.tarih = qMakePair(fmt::strToDate(EdtTarih1->text()), fmt::strToDate(EdtTarih2->text()));
    const auto metin = [](QCheckBox* c, QLineEdit* e) {
        return c->isChecked() ? std::optional<QString>(e->text().trimmed()) : std::nullopt;
    };
    f.fasoncu = metin(ChbFasoncu, EdtFasoncu);
    f.stok = metin(ChbStokKod, EdtStokKod);
    f.istasyon = metin(ChbIstasyonKod, EdtIstasyonKod);
    f.modelOnEk = metin(ChbModelKod, EdtModelKod);
    return f;
}

void TFrmFasoncuMaliyet::BtnYazdirClick()
{
    const std::optional<FasoncuMaliyetFiltresi> f = filtre();
    if (!f)
        return;
    // The table has to be filled before it is attached and totalled, and prepare() comes after all
    // data and texts have been set.
    FasoncuMaliyetService(*Dm).hazirla(*f, *mt);
    TFOnizleme onizleme(this);
    report::Report& r = onizleme.frxReport1;
    const QString dosya = report::templateFile(QStringLiteral("FasoncuMaliyet"), Dm->ExeYolu);
    // A template file on disk takes precedence, so the layout can be changed without rebuilding
    // the program.
    if (QFileInfo::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(yerlesikSablon(), dosya);
    r.setDataset(QStringLiteral("DtFasoncuMaliyet"), *mt);
    r.setText(QStringLiteral("ToplamTutar"), FasoncuMaliyetService::toplamlar(*mt));
    r.setText(QStringLiteral("BaskiTarihi"), fmt::dateToStr(QDate::currentDate()));
    r.prepare();
    onizleme.Tip = QStringLiteral("FasoncuMaliyet");
    // When a handler is set it receives the prepared preview in place of the modal dialog.
    if (onizlemeGoster)
        onizlemeGoster(onizleme);
    else
        onizleme.exec();
}

QString TFrmFasoncuMaliyet::yerlesikSablon()
{
    // Each entry holds the caption, the field name, the width and the display format. The widths
    // add up to 249, within the 277 that a landscape A4 page leaves between margins of 10; a wider
    // set would run past the edge.
    const QList<std::array<const char*, 4>> kolonlar{
        {"FasoncuKod", "FasoncuKod", "22", ""},      {"IstasyonNo", "IstasyonNo", "22", ""},
        {"HNo", "HareketNo", "14", ""},              {"StokKod", "StokKod", "30", ""},
        {"StokUnvan", "Unvan", "45", ""},            {"PB", "ParaBirimi", "10", ""},
        {"Miktar", "Miktar", "20", "###,##0.00"},    {"BMiktar", "BMiktar", "20", "###,##0.00"},
        {"BF", "BirimFiyat", "20", "###,##0.00"},    {"Tutar", "Tutar", "24", "###,##0.00"},
        {"Tarih", "Tarih", "22", "dd.mm.yyyy"}};
    QString baslik, veri;
    int sol = 0;
    QHash<QString, int> yer;
    for (const auto& k : kolonlar) {
        const int w = QByteArray(k[2]).toInt();
        // The left edge is noted before sol moves on, so that totals can be placed under their
        // column: Miktar starts at 22+22+14+30+45+10 = 143 and BMiktar at 163.
        yer.insert(QLatin1String(k[1]), sol);
        // A column without a format text gets no format attribute at all.
        const QString bicim = *k[3] ? QStringLiteral(" format=\"%1\"").arg(QLatin1String(k[3])) : QString();
        baslik += QStringLiteral("      <text left=\"%1\" top=\"12\" width=\"%2\" height=\"6\" bold=\"true\" frame=\"b\">%3</text>\n")
                      .arg(sol)
                      .arg(w)
                      .arg(QLatin1String(k[0]));
        veri += QStringLiteral("      <text left=\"%1\" top=\"0\" width=\"%2\" height=\"5\"%3>[DtFasoncuMaliyet.%4]</text>\n")
                    .arg(sol)
                    .arg(w)
                    .arg(bicim, QLatin1String(k[1]));
        sol += w;
    }
    // The width of 20 equals that of the two quantity columns it is used for; a change to their
    // widths must be repeated here.
    const auto toplam = [&](const char* alan) {
        return QStringLiteral("      <text left=\"%1\" top=\"1\" width=\"20\" height=\"6\" bold=\"true\" frame=\"t\" "
                              "format=\"###,##0.00\">[SUM(DtFasoncuMaliyet.%2)]</text>\n")
            .arg(yer.value(QLatin1String(alan)))
            .arg(QLatin1String(alan));
    };
    // The four texts go in with a single arg call, which replaces all markers in one pass and does
    // not search the inserted text for further ones. Amounts get no SUM because currencies may be
    // mixed; the text named ToplamTutar takes the per-currency totals instead. That name and
    // BaskiTarihi must match the setText calls in BtnYazdirClick.
    return QStringLiteral("<report>\n"
                          "  <page size=\"A4\" orientation=\"landscape\" margins=\"10\">\n"
                          "    <band type=\"pageHeader\" height=\"20\">\n"
                          "      <text left=\"0\" top=\"0\" width=\"230\" height=\"9\" size=\"14\" bold=\"true\" "
                          "align=\"center\">FASONCU MALİYET RAPORU</text>\n"
                          "      <text name=\"BaskiTarihi\" left=\"240\" top=\"0\" width=\"37\" height=\"6\" "
                          "align=\"right\"></text>\n"
                          "%1"
                          "    </band>\n"
                          "    <band type=\"masterData\" dataset=\"DtFasoncuMaliyet\" height=\"5\">\n"
                          "%2"
                          "    </band>\n"
                          "    <band type=\"reportSummary\" height=\"14\">\n"
                          "%3%4"
                          "      <text name=\"ToplamTutar\" left=\"0\" top=\"8\" width=\"277\" height=\"6\" bold=\"true\" "
                          "align=\"right\"></text>\n"
                          "    </band>\n"
                          "  </page>\n"
                          "</report>\n")
        .arg(baslik, veri, toplam("Miktar"), toplam("BMiktar"));
}

} // namespace talvo
