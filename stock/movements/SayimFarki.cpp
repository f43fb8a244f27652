/*
 * Handles the slips that correct stock after a count, one class serving both surplus and shortage,
 * told apart by the kind letter. On a save the hook prices the models in kontrol, writes the
 * cached cost to the stored lines in satirYazildi and stamps the kind in takip, so kontrol has to
 * come first. On a load the form works out the quantity before and after the correction from the
 * origin count. Printing copies those computed rows into a table of its own, which the built-in
 * template reads by field name.
 */
#include "stock/movements/SayimFarki.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/MenuServicePrefs.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

namespace talvo {

// Both kontrol and satirYazildi take their cache key from here, so the cost stored for a line is
// found again. The line's own model wins over the one on the stock card.
QString SayimFarkiKancasi::satirModeli(TDm& dm, const StokSatiri& s)
{
    const QString m = s.modelKod.trimmed();
    return m.isEmpty() ? dm.GetStokModelList(s.stokKod).trimmed() : m;
}

void SayimFarkiKancasi::kontrol(TDm& dm, const StokBelgesi& b)
{
    // The hook lives as long as its form, so costs from an earlier save are dropped and read
    // afresh.
    m_maliyet.clear();
    for (const StokSatiri& s : b.satirlar) {
        const QString m = satirModeli(dm, s);
        // One cost read per distinct model; a stock with no model at all gets 0.
        if (!m_maliyet.contains(m))
            m_maliyet.insert(m, m.isEmpty() ? 0.0 : dm.GetModelMaliyetList(m, QString()));
    }
}

// Updates the stored row by slip and line number, so the row must already be written with this
// siraNo. A model missing from the cache is priced 0.
void SayimFarkiKancasi::satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s)
{
    dm.DbWrite.exec(QStringLiteral("Update sss_hr_detsayimfark Set birimfiyat=:f Where hareketno=:h and sirano=:s"),
                    {{QStringLiteral("f"), m_maliyet.value(satirModeli(dm, s), 0.0)},
                     {QStringLiteral("h"), b.hareketNo},
                     {QStringLiteral("s"), s.siraNo}});
}

void SayimFarkiKancasi::takip(TDm& dm, const StokBelgesi& b, bool silme)
{
    // The stamp below is for saved slips only; a delete needs none.
    if (silme)
        return;
    // the screen's kind, whatever the caller passed; a slip entered here has an empty origin
    dm.DbWrite.exec(QStringLiteral("Update sss_hr_bassayimfark Set gc=:gc, originsayimfisno=coalesce(originsayimfisno, '') "
                                   "Where hareketno=:h"),
                    {{QStringLiteral("gc"), m_gc}, {QStringLiteral("h"), b.hareketNo}});
}

// Several count lines of one stock add up: 4 and 6 give 10. A stock that was not counted sums to
// null and comes back as 0.
double sayilanMiktar(TDm& dm, const QString& origin, const QString& stokKod)
{
    return dm.DbBaglanti
        .scalar(QStringLiteral("Select sum(miktar) From sss_hr_detsayimfisi Where hareketno=:hareketno and stokkod=:stokkod"),
                {{QStringLiteral("hareketno"), origin.toLongLong()}, {QStringLiteral("stokkod"), stokKod}})
        .toDouble();
}

// Everything except "C" means surplus. The constructor applies the same rule to the hook's kind,
// so the document kind and the gc filter cannot disagree.
const StokBelgeTuru& TFrmSayimFarki::turu(const QString& gc)
{
    return *stokBelgeTuruSinif(gc == QLatin1String("C") ? QStringLiteral("TFrmSayimEksigi")
                                                        : QStringLiteral("TFrmSayimFazlasi"));
}

TFrmSayimFarki::TFrmSayimFarki(const QString& gc, QWidget* parent)
    : TFrmStokBelgesi(turu(gc), parent), m_kanca(gc == QLatin1String("C") ? gc : QStringLiteral("G"))
{
    EdtIrsaliyeNo->hide();
    BtnEvrakEkle->hide();
    mt->addField(QStringLiteral("EskiMiktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("YeniMiktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    // Read before the new columns are placed, since moving them shifts Miktar. With Miktar at
    // position 5, EskiMiktar goes to 5 and YeniMiktar to 6.
    const int yer = dbgTV->columnByField(QStringLiteral("Miktar"))->position();
    for (const char* alan : {"EskiMiktar", "YeniMiktar"}) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan),
                                         QLatin1String(alan), 80);
        c->setReadOnly(true);
        c->setDisplayFormat(QStringLiteral("###,##0.00"));
        c->setFooterSum(true);
        dbgTV->moveColumn(c, yer + (alan[0] == 'E' ? 0 : 1));
    }
}

int TFrmSayimFarki::urunEkleSecimi() const
{
    return userPrefs().SYMUrunEkle;
}

QString TFrmSayimFarki::origin() const
{
    return EkBaslik.value(QStringLiteral("originsayimfisno")).toString().trimmed();
}

bool TFrmSayimFarki::ac(qint64 no)
{
    sessizEkle(AutoEdit);
    return KayitOku(no);
}

// Fills the two computed columns after a load. Miktar holds the size of the difference and the
// kind gives its direction, so the old quantity is derived backwards from the counted one.
void TFrmSayimFarki::yuklendi(const StokBelgesi&)
{
    const QString o = origin();
    const bool fazla = m_kanca.gc() == QLatin1String("G");
    for (int r = 0; r < mt->rowCount(); ++r) {
        const QString stok = mt->value(r, QStringLiteral("StokKod")).toString();
        // built lines carry no model: the stock card's
        if (mt->value(r, QStringLiteral("ModelKod")).toString().trimmed().isEmpty())
            mt->setValue(r, QStringLiteral("ModelKod"), Dm->GetStokModelList(stok).trimmed());
        // Both stay 0 for a slip entered by hand, which has no origin count to compare with.
        double yeni = 0, eski = 0;
        if (!o.isEmpty()) {
            yeni = sayilanMiktar(*Dm, o, stok);
            const double m = mt->value(r, QStringLiteral("Miktar")).toDouble();
            // With 10 counted and a Miktar of 3, a surplus had 7 before and a shortage had 13.
            eski = fazla ? yeni - m : yeni + m;
        }
        mt->setValue(r, QStringLiteral("YeniMiktar"), yeni);
        mt->setValue(r, QStringLiteral("EskiMiktar"), eski);
    }
}

std::unique_ptr<MemTable> TFrmSayimFarki::yazdirmaSatirlari() const
{
    // The field name differs in case between the two kinds. yerlesikSablon repeats this choice,
    // and the two must stay the same for the template to find the name column.
    const QString unvan = m_kanca.gc() == QLatin1String("G") ? QStringLiteral("StokUnvan") : QStringLiteral("Stokunvan");
    auto t = std::make_unique<MemTable>();
    t->addField(QStringLiteral("RecId"), QMetaType(QMetaType::Int));
    t->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const QString& a : {QStringLiteral("PartiNo"), QStringLiteral("ModelKod"), QStringLiteral("BarkodNo"),
                             QStringLiteral("StokKod"), unvan})
        t->addField(a);
    for (const QString& a : {QStringLiteral("Miktar"), QStringLiteral("EskiMiktar"), QStringLiteral("YeniMiktar")})
        t->addField(a, QMetaType(QMetaType::Double), QStringLiteral("%2.2f"));
    // Row indexes are sorted instead of the table, so the grid keeps its order. The stable sort
    // leaves lines with equal stock codes in slip order.
    QList<int> sira;
    for (int r = 0; r < mt->rowCount(); ++r)
        sira << r;
    std::stable_sort(sira.begin(), sira.end(), [this](int a, int b) {
        return mt->value(a, QStringLiteral("StokKod")).toString() < mt->value(b, QStringLiteral("StokKod")).toString();
    });
    for (const int r : sira) {
        // RecId is the row's place on the slip, not in the print: codes B, A print as A with RecId
        // 2, then B with RecId 1.
        QVariantMap v{{QStringLiteral("RecId"), r + 1}, {unvan, mt->value(r, QStringLiteral("Unvan"))}};
        for (const QString& a : {QStringLiteral("SiraNo"), QStringLiteral("PartiNo"), QStringLiteral("ModelKod"),
                                 QStringLiteral("BarkodNo"), QStringLiteral("StokKod"), QStringLiteral("Miktar"),
                                 QStringLiteral("EskiMiktar"), QStringLiteral("YeniMiktar")})
            v.insert(a, mt->value(r, a));
        t->appendRow(v);
    }
    return t;
}

void TFrmSayimFarki::yazdirmaHazirla(report::Report& r)
{
    // The name must match the dataset of the template's masterData band and the prefix of its
    // fields.
    r.setDataset(QStringLiteral("frxDBDataset1"), *yazdirmaSatirlari());
}

// Builds the default layout as XML text. The slip header comes from the embedded query, which
// expects a hareketno parameter, while the lines and totals come from the dataset that
// yazdirmaHazirla supplies.
QString TFrmSayimFarki::yerlesikSablon() const
{
    const QString q = QString::fromLatin1(tur().bolum);
    const QString unvan = m_kanca.gc() == QLatin1String("G") ? QStringLiteral("StokUnvan") : QStringLiteral("Stokunvan");
    const QString sql = QStringLiteral("select b.hareketno, b.depokod, b.tarih from sss_hr_bassayimfark b "
                                       "where b.hareketno = :hareketno");
    // The numbers go in first and the two texts together in one arg call. The extra attributes may
    // contain "%2.2f", whose "%2" a later arg call would take for a placeholder.
    const auto kolon = [](int sol, int gen, const QString& metin, const char* ek = "") {
        return QStringLiteral("      <text left=\"%1\" top=\"0\" width=\"%2\" height=\"6\"%4>%3</text>\n")
            .arg(sol)
            .arg(gen)
            .arg(metin, QLatin1String(ek));
    };
    QString baslik, satir, toplam;
    // Left edge, width, title and field of each column. Each left edge is the sum of the widths
    // before it, and the last column ends at 165 + 25 = 190, the A4 width of 210 less two margins
    // of 10.
    const QList<std::tuple<int, int, QString, QString>> kolonlar{
        {0, 15, QStringLiteral("Sıra No"), QStringLiteral("[frxDBDataset1.SiraNo]")},
        {15, 35, QStringLiteral("Stok Kod"), QStringLiteral("[frxDBDataset1.StokKod]")},
        {50, 65, QStringLiteral("Stok Ünvan"), QStringLiteral("[frxDBDataset1.%1]").arg(unvan)},
        {115, 25, QStringLiteral("Eski Miktar"), QStringLiteral("[frxDBDataset1.EskiMiktar]")},
        {140, 25, QStringLiteral("Yeni Miktar"), QStringLiteral("[frxDBDataset1.YeniMiktar]")},
        {165, 25, QStringLiteral("Miktar"), QStringLiteral("[frxDBDataset1.Miktar]")}};
    for (const auto& [sol, gen, ad, alan] : kolonlar) {
        // The titles share the cell builder but move to the foot of the page header: top 27 plus
        // height 6 ends at 33, inside the band's 34.
        baslik += kolon(sol, gen, ad, " bold=\"true\" frame=\"b\"").replace(QStringLiteral("top=\"0\""),
                                                                               QStringLiteral("top=\"27\""));
        // Columns from 115 on are the three quantities; only these are right-aligned, formatted
        // and totalled.
        satir += kolon(sol, gen, alan, sol >= 115 ? " align=\"right\" format=\"%2.2f\"" : "");
        // The brackets are cut off before wrapping, so [frxDBDataset1.Miktar] becomes
        // [SUM(frxDBDataset1.Miktar)].
        if (sol >= 115)
            toplam += kolon(sol, gen, QStringLiteral("[SUM(%1)]").arg(alan.mid(1, alan.size() - 2)),
                            " bold=\"true\" frame=\"t\" align=\"right\" format=\"%2.2f\"");
    }
    // All six values must go in through a single arg call: the row and total cells carry "%2.2f",
    // which chained calls would corrupt. The query and the title are escaped because they become
    // XML text.
    return QStringLiteral("<report>\n"
                          "  <query name=\"%1\"><sql>%2</sql></query>\n"
                          "  <page size=\"A4\" orientation=\"portrait\" margins=\"10\">\n"
                          "    <band type=\"pageHeader\" height=\"34\">\n"
                          "      <text name=\"Baslik\" left=\"0\" top=\"0\" width=\"190\" height=\"9\" size=\"14\" "
                          "bold=\"true\" align=\"center\">%3</text>\n"
                          "      <text left=\"0\" top=\"12\" width=\"90\" height=\"6\">Hareket No     : [%1.hareketno]</text>\n"
                          "      <text left=\"0\" top=\"19\" width=\"90\" height=\"6\">DepoKod        : [%1.depokod]</text>\n"
                          "      <text left=\"100\" top=\"12\" width=\"90\" height=\"6\" format=\"dd.mm.yyyy\">Tarih   : "
                          "[%1.tarih]</text>\n"
                          "%4"
                          "    </band>\n"
                          "    <band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"6\">\n"
                          "%5"
                          "    </band>\n"
                          "    <band type=\"reportSummary\" height=\"8\">\n"
                          "      <text left=\"50\" top=\"0\" width=\"65\" height=\"6\" bold=\"true\" frame=\"t\">Toplam</text>\n"
                          "%6"
                          "    </band>\n"
                          "  </page>\n"
                          "</report>\n")
        .arg(q, sql.toHtmlEscaped(), QString::fromUtf8(tur().sablonBaslik).toHtmlEscaped(), baslik, satir, toplam);
}

} // namespace talvo
