/*
 * Prepares what the Ba/Bs form and the reconciliation letter print: the company's identity, the
 * detail rows, the texts for the named objects and built-in layouts as XML. The texts and layouts
 * meet only through object names such as EdtVergiNo, and the rows and the form's layout through
 * the field names of DstRapor, so a rename has to be made on both sides. A tax number of 11
 * characters is treated as a person's and any other as a company's, by length alone.
 */
#include "reports/BaBsBelgeleri.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "reports/MuhasebeRaporlar.h"

namespace talvo {

FirmaKimligi firmaKimligi(TDm& dm)
{
    // The iif sorts the open company's row to the front and leaves the rest in code order: with
    // codes 1, 2, 3 and 2 open, the order is 2, 1, 3. Reading one row is therefore enough,
    // fallback included.
    SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral("select firmaadi, firmaunvan, firmatelno, firmafaxno, firmaemail, firmavergino, firmavergidairesi "
                       "from firma order by iif(firmakodu = :k, 0, 1), firmakodu"));
    q.bind(QStringLiteral("k"), dm.glbFirmaKodu).exec();
    FirmaKimligi f;
    // With no row in the table every text stays empty.
    if (q.next()) {
        // Same order as the columns of the select. A new column has to be added there, here and in
        // the loop's count of 7.
        QString* const alanlar[] = {&f.adi, &f.unvan, &f.telno, &f.faxno, &f.email, &f.vergino, &f.vergidairesi};
        for (int i = 0; i < 7; ++i)
            *alanlar[i] = q.value(i).toString().trimmed();
    }
    return f;
}

void babsFormSatirlari(const MemTable& liste, MemTable& mtRapor)
{
    // The fields are made on the first call and kept afterwards, so `mtRapor` must come in either
    // empty or as an earlier call left it.
    if (mtRapor.fieldCount() == 0) {
        const QMetaType metin(QMetaType::QString);
        mtRapor.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
        mtRapor.addField(QStringLiteral("Unvan"), metin);
        mtRapor.addField(QStringLiteral("UlkeKodu"), metin);
        mtRapor.addField(QStringLiteral("VergiNo"), metin);
        mtRapor.addField(QStringLiteral("BelgeSayisi"), QMetaType(QMetaType::Int), QStringLiteral("###,##0"));
        mtRapor.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    }
    mtRapor.clear();
    // Values go in by position, in the order of the addField calls. SiraNo is counted from 1 here,
    // and FaturaAdedi of the list becomes BelgeSayisi.
    for (int r = 0; r < liste.rowCount(); ++r)
        mtRapor.appendRow(QVariantList{r + 1, liste.value(r, QStringLiteral("CariUnvan")), QStringLiteral("052"),
                                       liste.value(r, QStringLiteral("VergiNo")), liste.value(r, QStringLiteral("FaturaAdedi")),
                                       liste.value(r, QStringLiteral("Tutar"))});
}

QMap<QString, QString> babsFormNesneleri(const FirmaKimligi& f, const QDate& ilk)
{
    QMap<QString, QString> n;
    // Only one of the two pairs enters the map; the built-in layout leaves the other pair's boxes
    // empty. An empty tax number takes the company branch.
    if (f.vergino.size() == 11) {
        n.insert(QStringLiteral("EdtTcNo"), f.vergino);
        n.insert(QStringLiteral("EdtAd"), f.adi);
    } else {
        n.insert(QStringLiteral("EdtVergiNo"), f.vergino);
        n.insert(QStringLiteral("EdtUnvan"), f.unvan);
    }
    n.insert(QStringLiteral("EdtVergiDairesi"), f.vergidairesi);
    // Two digits with a leading zero: a first date in March 2024 gives "03" and "2024".
    n.insert(QStringLiteral("EdtAy"), ilk.toString(QStringLiteral("MM")));
    n.insert(QStringLiteral("EdtYil"), ilk.toString(QStringLiteral("yyyy")));
    return n;
}

// `satir` is a row index of `liste`. The addressee's details come from that row, while telephone,
// e-mail and signature come from `f`.
QMap<QString, QString> mutabakatNesneleri(const FirmaKimligi& f, const MemTable& liste, int satir, const QDate& ilk)
{
    // Trimmed before its length is tested below, as stray spaces would turn 11 characters into
    // more and put the number on the wrong side of the slash.
    const QString vergiNo = liste.value(satir, QStringLiteral("VergiNo")).toString().trimmed();
    QMap<QString, QString> n;
    n.insert(QStringLiteral("EdtUnvan"), liste.value(satir, QStringLiteral("CariUnvan")).toString());
    // under "Vergi No / T.C. Kimlik No": a person's number after the slash
    n.insert(QStringLiteral("EdtVergiNo"),
             vergiNo.size() == 11 ? QStringLiteral(" / ") + vergiNo : vergiNo + QStringLiteral(" / "));
    // The slash stays even when one or both numbers are empty.
    n.insert(QStringLiteral("EdtTelFaks"), f.telno + QStringLiteral(" / ") + f.faxno);
    n.insert(QStringLiteral("EdtEPosta"), f.email);
    n.insert(QStringLiteral("EdtAdet"), QString::number(liste.value(satir, QStringLiteral("FaturaAdedi")).toInt()));
    n.insert(QStringLiteral("EdtTutar"),
             fmt::formatFloat(QStringLiteral("###,##0.00"), liste.value(satir, QStringLiteral("Tutar")).toDouble()));
    // The same length rule as in babsFormNesneleri, applied to the company's own number and not to
    // the addressee's.
    n.insert(QStringLiteral("EdtFirmaUnvan"), f.vergino.size() == 11 ? f.adi : f.unvan);
    n.insert(QStringLiteral("EdtAyYil"), TFMuhasebeRaporlar::AyBul(ilk.month()) + QStringLiteral(" - ") + QString::number(ilk.year()));
    return n;
}

namespace {

// Builds one text element, always 6 high. An empty `ad` leaves out the name, which suits fixed
// labels that nothing fills later; it must not be null. `icerik` is escaped, whereas `nitelik`
// goes in as written and has to begin with a space, since it follows the height attribute
// directly.
QString metin(const char* ad, double sol, double ust, double en, const QString& icerik, const QString& nitelik = {})
{
    const QString isim = *ad ? QStringLiteral(" name=\"%1\"").arg(QLatin1String(ad)) : QString();
    // `nitelik` and `icerik` are put in by one final call, so a "%1" inside the content is not
    // taken for a placeholder.
    return QStringLiteral("<text%1 left=\"%2\" top=\"%3\" width=\"%4\" height=\"6\"%5>%6</text>")
        .arg(isim)
        .arg(sol)
        .arg(ust)
        .arg(en)
        .arg(nitelik, icerik.toHtmlEscaped());
}

} // namespace

// `ba` changes only the heading; the bands and objects are the same for both forms.
QString babsFormSablonu(bool ba)
{
    QString baslik = metin("Baslik", 0, 0, 190, ba ? QStringLiteral("FORM BA") : QStringLiteral("FORM BS"),
                           QStringLiteral(" align=\"center\" bold=\"true\" size=\"12\""));
    // Seven label rows of 6 take y from 10 to 52, and the title band below becomes 56 high. A
    // further entry in the list makes the band grow by itself.
    double y = 10;
    for (const auto& [etiket, ad] : {std::pair{"T.C. Kimlik No", "EdtTcNo"}, {"Adı Soyadı", "EdtAd"}, {"Vergi No", "EdtVergiNo"},
                                     {"Unvanı", "EdtUnvan"}, {"Vergi Dairesi", "EdtVergiDairesi"}, {"Ay", "EdtAy"},
                                     {"Yıl", "EdtYil"}}) {
        // The box beside the label is empty but named, ready for the text of the same name from
        // babsFormNesneleri.
        baslik += metin("", 0, y, 40, QString::fromUtf8(etiket), QStringLiteral(" bold=\"true\"")) + metin(ad, 42, y, 140, QString());
        y += 6;
    }
    // Left edges and widths must equal those of the data row below, or headings and values drift
    // apart. The widths 12, 80, 16, 30, 20 and 32 add up to 190, the A4 width of 210 less two
    // margins of 10.
    const QString basliklar = metin("", 0, 0, 12, QStringLiteral("Sıra")) + metin("", 12, 0, 80, QStringLiteral("Unvan"))
                              + metin("", 92, 0, 16, QStringLiteral("Ülke")) + metin("", 108, 0, 30, QStringLiteral("Vergi No"))
                              + metin("", 138, 0, 20, QStringLiteral("Belge Sayısı"), QStringLiteral(" align=\"right\""))
                              + metin("", 158, 0, 32, QStringLiteral("Tutar"), QStringLiteral(" align=\"right\""));
    // The bracketed names are the fields that babsFormSatirlari adds.
    const QString satir =
        metin("SiraNo", 0, 0, 12, QStringLiteral("[DstRapor.SiraNo]")) + metin("Unvan", 12, 0, 80, QStringLiteral("[DstRapor.Unvan]"))
        + metin("UlkeKodu", 92, 0, 16, QStringLiteral("[DstRapor.UlkeKodu]"))
        + metin("VergiNo", 108, 0, 30, QStringLiteral("[DstRapor.VergiNo]"))
        + metin("BelgeSayisi", 138, 0, 20, QStringLiteral("[DstRapor.BelgeSayisi]"),
                QStringLiteral(" align=\"right\" format=\"###,##0\""))
        + metin("Tutar", 158, 0, 32, QStringLiteral("[DstRapor.Tutar]"), QStringLiteral(" align=\"right\" format=\"###,##0.00\""));
    return QStringLiteral("<report><page size=\"A4\" orientation=\"portrait\" margins=\"10\" font=\"Arial\" font-size=\"8\">"
                          "<band type=\"reportTitle\" height=\"%1\">%2</band>"
                          "<band type=\"pageHeader\" height=\"7\">%3</band>"
                          "<band type=\"masterData\" dataset=\"DstRapor\" height=\"6\">%4</band></page></report>")
        .arg(y + 4)
        .arg(baslik, basliklar, satir);
}

// A single title band holds the whole letter, as it prints one row of the list and needs no
// dataset. The named empty boxes take their texts from mutabakatNesneleri.
QString mutabakatSablonu(bool ba)
{
    const QString kalin = QStringLiteral(" bold=\"true\"");
    QString s = metin("Baslik", 0, 0, 190, ba ? QStringLiteral("BA BİLDİRİMİ MUTABAKAT FORMU") : QStringLiteral("BS BİLDİRİMİ MUTABAKAT FORMU"),
                      QStringLiteral(" align=\"center\" bold=\"true\" size=\"12\" frame=\"all\""));
    s += metin("", 0, 12, 50, QStringLiteral("Sayın"), kalin) + metin("EdtUnvan", 52, 12, 138, QString(), QStringLiteral(" frame=\"b\""));
    s += metin("", 0, 20, 50, QStringLiteral("Vergi No / T.C. Kimlik No"), kalin)
         + metin("EdtVergiNo", 52, 20, 138, QString(), QStringLiteral(" frame=\"b\""));
    // Written out by hand because the second paragraph needs a height of 12, which metin cannot
    // give. Nothing escapes these texts, so they may not contain a bare & or <.
    s += QStringLiteral("<text name=\"Paragraf1\" left=\"0\" top=\"30\" width=\"190\" height=\"6\">Tutarların onaylanarak "
                        "tarafımıza gönderilmesini rica ederiz.</text>"
                        "<text name=\"Paragraf2\" left=\"0\" top=\"37\" width=\"190\" height=\"12\">Mutabık kalındığı takdirde bu "
                        "mektubumuzun alt kısmının onaylanarak, mutabık olunmaması durumunda hesaba ilişkin muavin döküm ile "
                        "birlikte faks / e-mail yolu ile gönderilmesini rica ederiz.</text>");
    s += metin("", 0, 52, 50, QStringLiteral("Tel / Faks"), kalin) + metin("EdtTelFaks", 52, 52, 138, QString());
    s += metin("", 0, 59, 50, QStringLiteral("E-Posta"), kalin) + metin("EdtEPosta", 52, 59, 138, QString());
    // The table's heading row, 90, 50 and 50 wide. With a height of 6 it ends at 76, exactly where
    // the next row starts, so the frames meet.
    s += metin("EdtAyYil", 0, 70, 90, QString(), QStringLiteral(" bold=\"true\" frame=\"all\""))
         + metin("", 90, 70, 50, QStringLiteral("BELGE ADEDİ"), QStringLiteral(" bold=\"true\" frame=\"all\" align=\"center\""))
         + metin("", 140, 70, 50, QStringLiteral("KDV HARİÇ TUTAR"), QStringLiteral(" bold=\"true\" frame=\"all\" align=\"center\""));
    s += metin("", 0, 76, 90, QStringLiteral("Sizin firmanızın düzenlediği faturalar"), QStringLiteral(" frame=\"all\""))
         + metin("EdtAdet", 90, 76, 50, QString(), QStringLiteral(" frame=\"all\" align=\"right\""))
         + metin("EdtTutar", 140, 76, 50, QString(), QStringLiteral(" frame=\"all\" align=\"right\""));
    s += metin("", 0, 92, 190, QStringLiteral("ONAY"), QStringLiteral(" bold=\"true\" align=\"center\""));
    s += metin("", 0, 100, 190, QStringLiteral("Firma Yetkilisi veya SM / SMMM"), QStringLiteral(" align=\"center\""));
    s += metin("EdtFirmaUnvan", 0, 108, 190, QString(), QStringLiteral(" align=\"center\""));
    // The band's height of 120 has to cover the lowest line, which starts at 108 and ends at 114.
    return QStringLiteral("<report><page size=\"A4\" orientation=\"portrait\" margins=\"10\" font=\"Arial\" font-size=\"9\">"
                          "<band type=\"reportTitle\" height=\"120\">%1</band></page></report>")
        .arg(s);
}

} // namespace talvo
