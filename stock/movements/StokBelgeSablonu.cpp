/*
 * Builds the report template of a stock document type as XML text: one query for header and lines,
 * and an A4 page that prints them with a total. The type's row supplies the table names, the
 * column names and the title. Query and layout are tied together by the dataset name and by the
 * column aliases, so an alias changed in the SQL must change in the page text as well. Types
 * without an account column get neither the account join nor its printed line.
 */
#include "stock/movements/StokBelgeSablonu.h"

#include "stock/movements/StokBelgeTurleri.h"

namespace talvo {

QString stokBelgeSablonu(const StokBelgeTuru& tur)
{
    const QString ds = QString::fromLatin1(tur.bolum);
    const QString depo = QString::fromLatin1(tur.depoKolonu);
    // Tests the first character, so an empty name means no account; the pointer itself must not be
    // null.
    const bool cari = *tur.hesapKolonu;
    // The account parts carry their own commas and spaces, so leaving them out still gives valid
    // SQL; a column named hesapno would add "b.hesapno as carino,". Fixed aliases such as depokod
    // let one layout serve types whose columns differ. The left joins keep a line whose stock card
    // or warehouse is missing, while the inner join means a document without lines returns no row.
    const QString sql =
        QStringLiteral("select b.hareketno, b.tarih, b.%1 as depokod, %2 d.sirano, d.stokkod, d.partino, d.barkodno, "
                       "d.miktar, s.unvan as stokunvan, k.unvan as depounvan%3 from %4 b join %5 d on d.hareketno = "
                       "b.hareketno left join sss_kr_stokkart s on s.stokkod = d.stokkod left join sss_kr_depo k on "
                       "k.depokod = b.%1%6 where b.hareketno = :hareketno order by d.sirano")
            .arg(depo, cari ? QStringLiteral("b.%1 as carino,").arg(QLatin1String(tur.hesapKolonu)) : QString(),
                 cari ? QStringLiteral(", c.unvan as cariunvan") : QString(), QLatin1String(tur.basTablo),
                 QLatin1String(tur.detTablo),
                 cari ? QStringLiteral(" left join v_carihesaplar c on c.kartno = b.%1").arg(QLatin1String(tur.hesapKolonu))
                      : QString());
    // The dataset name is filled in here because the final arg call does not search inserted text
    // for markers. When the line is left out its place stays blank, since the other texts have
    // fixed positions.
    const QString cariSatiri =
        cari ? QStringLiteral("      <text left=\"0\" top=\"20\" width=\"120\" height=\"6\">Cari No        : [%1.carino] "
                              "[%1.cariunvan]</text>\n")
                   .arg(ds)
             : QString();
    // SQL and title are escaped so that a character such as < or & cannot break the XML. The
    // column widths 15, 35, 60, 25, 30 and 25 add up to 190, the A4 width of 210 less two margins
    // of 10. Headings and data cells repeat the same left and width values, and the total sits at
    // the quantity's 165, so moving a column means changing each of them.
    return QStringLiteral(
               "<report>\n"
               "  <query name=\"%1\"><sql>%2</sql></query>\n"
               "  <page size=\"A4\" orientation=\"portrait\" margins=\"10\">\n"
               "    <band type=\"pageHeader\" height=\"40\">\n"
               "      <text name=\"Baslik\" left=\"0\" top=\"0\" width=\"190\" height=\"9\" size=\"14\" bold=\"true\" "
               "align=\"center\">%3</text>\n"
               "      <text left=\"0\" top=\"12\" width=\"90\" height=\"6\">Hareket No  : [%1.hareketno]</text>\n"
               "      <text left=\"100\" top=\"12\" width=\"90\" height=\"6\" format=\"dd.mm.yyyy\">Tarih     : "
               "[%1.tarih]</text>\n"
               "%4"
               "      <text left=\"0\" top=\"27\" width=\"120\" height=\"6\">Depo            : [%1.depokod] "
               "[%1.depounvan]</text>\n"
               "      <text left=\"0\" top=\"34\" width=\"15\" height=\"6\" bold=\"true\" frame=\"b\">Sıra No</text>\n"
               "      <text left=\"15\" top=\"34\" width=\"35\" height=\"6\" bold=\"true\" frame=\"b\">Stok Kod</text>\n"
               "      <text left=\"50\" top=\"34\" width=\"60\" height=\"6\" bold=\"true\" frame=\"b\">Stok Ünvan</text>\n"
               "      <text left=\"110\" top=\"34\" width=\"25\" height=\"6\" bold=\"true\" frame=\"b\">Parti No</text>\n"
               "      <text left=\"135\" top=\"34\" width=\"30\" height=\"6\" bold=\"true\" frame=\"b\">Barkod No</text>\n"
               "      <text left=\"165\" top=\"34\" width=\"25\" height=\"6\" bold=\"true\" frame=\"b\" "
               "align=\"right\">Miktar</text>\n"
               "    </band>\n"
               "    <band type=\"masterData\" dataset=\"%1\" height=\"6\">\n"
               "      <text left=\"0\" top=\"0\" width=\"15\" height=\"6\">[%1.sirano]</text>\n"
               "      <text left=\"15\" top=\"0\" width=\"35\" height=\"6\">[%1.stokkod]</text>\n"
               "      <text left=\"50\" top=\"0\" width=\"60\" height=\"6\">[%1.stokunvan]</text>\n"
               "      <text left=\"110\" top=\"0\" width=\"25\" height=\"6\">[%1.partino]</text>\n"
               "      <text left=\"135\" top=\"0\" width=\"30\" height=\"6\">[%1.barkodno]</text>\n"
               "      <text left=\"165\" top=\"0\" width=\"25\" height=\"6\" align=\"right\" "
               "format=\"###,##0.00\">[%1.miktar]</text>\n"
               "    </band>\n"
               "    <band type=\"reportSummary\" height=\"8\">\n"
               "      <text left=\"110\" top=\"1\" width=\"55\" height=\"6\" bold=\"true\" frame=\"t\">TOPLAM</text>\n"
               "      <text name=\"Toplam\" left=\"165\" top=\"1\" width=\"25\" height=\"6\" bold=\"true\" frame=\"t\" "
               "align=\"right\" format=\"###,##0.00\">[SUM(%1.miktar)]</text>\n"
               "    </band>\n"
               "  </page>\n"
               "</report>\n")
        .arg(ds, sql.toHtmlEscaped(), QString::fromUtf8(tur.sablonBaslik).toHtmlEscaped(), cariSatiri);
}

} // namespace talvo
