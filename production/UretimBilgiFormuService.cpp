/*
 * Builds the named texts of the information sheet for one production order with a run of read-only
 * queries. The order's first line gives the model code, which leads to the model card, the main
 * fabric, the cost lines and the sewing costs. Unit meterage and the size list must be known
 * before the matrix is filled, because each quantity is multiplied by the one and placed by the
 * other. The matrix's grand total is used again for the sewing costs. Boxes with several rows are
 * lists joined by line feeds, so entries that belong together must keep the same position in each
 * list.
 */
#include "production/UretimBilgiFormuService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "production/UretimBelgesi.h"

#include <QStringList>

namespace talvo {

UretimBilgiFormu UretimBilgiFormuService::hazirla(qint64 no, int bedenSayisi)
{
    UretimBilgiFormu f;
    QHash<QString, QString>& m = f.metinler;
    SqlQuery b = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "Select tarih, planlanantarih, carino, pono, aciklama From tek_hr_basuretimemri Where uretimemrino=:no"),
        {{QStringLiteral("no"), no}});
    // The header is the only record that must exist. Missing lines, model card or fabric leave
    // texts empty, zero or unset instead of stopping the sheet.
    if (!b.next())
        throw Error(QStringLiteral("%1 Numaralı Üretim Emri Bulunamadı!").arg(no));
    const QString cari = b.value(2).toString().trimmed();
    f.cariUnvan = cari.isEmpty() ? QString() : m_dm.GetCariUnvanList(cari);
    m.insert(QStringLiteral("EdtFirma"), m_dm.glbFirmaadi);
    // A missing date formats to an empty string, so only the label remains here, and EdtTermin
    // below is empty.
    m.insert(QStringLiteral("EdtTarih"), QStringLiteral("Tarih ") + b.value(0).toDate().toString(bicim::kTarih));
    m.insert(QStringLiteral("EdtCariUnvan"), f.cariUnvan);
    m.insert(QStringLiteral("EdtTermin"), b.value(1).toDate().toString(bicim::kTarih));
    m.insert(QStringLiteral("EdtPoId"), b.value(3).toString());
    m.insert(QStringLiteral("EdtAciklama"), b.value(4).toString());

    // An order with several models is described by the model of its lowest sirano. Without lines
    // the code is empty, and the lookups by model below run with that empty code.
    f.modelKod = m_dm.DbBaglanti
                     .scalar(QStringLiteral("Select First 1 modelkod From tek_hr_deturetimemri Where uretimemrino=:no Order By sirano"),
                             {{QStringLiteral("no"), no}})
                     .toString()
                     .trimmed();
    SqlQuery mk = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "Select cinskod, ok1, ok2, ok3, ok4, ok5, tema, sezon, kategori From sss_kr_modelkart Where modelkod=:m"),
        {{QStringLiteral("m"), f.modelKod}});
    // Stays empty without a model card, and the card's keys, EdtOk1 to EdtOk5, EdtTema, EdtSezon
    // and EdtKategori, are then not in the map at all. Readers of metinler must cope with an
    // absent key.
    QString cins;
    if (mk.next()) {
        cins = mk.value(0).toString().trimmed();
        for (int i = 1; i <= 5; ++i)
            m.insert(QStringLiteral("EdtOk%1").arg(i), mk.value(i).toString());
        m.insert(QStringLiteral("EdtTema"), mk.value(6).toString());
        m.insert(QStringLiteral("EdtSezon"), mk.value(7).toString());
        m.insert(QStringLiteral("EdtKategori"), mk.value(8).toString());
    }
    m.insert(QStringLiteral("EdtModelKod"), f.modelKod);
    m.insert(QStringLiteral("EdtModelUnvan"), m_dm.GetModelKodUnvanList(f.modelKod));

    // unit meterage and the main fabric: the cost line of priority 1 (the last one read)
    double birimMetraj = 0, fiyat = 0;
    QString kumas, pb;
    SqlQuery ana =
        sorgula(m_dm.DbBaglanti,
                QStringLiteral("Select miktar, kod, bf, pb From sss_kr_modelmaliyet Where modelkod=:m and oncelik=1"),
                {{QStringLiteral("m"), f.modelKod}});
    bool anaVar = false;
    while (ana.next()) {
        anaVar = true;
        birimMetraj = ana.value(0).toDouble();
        kumas = ana.value(1).toString().trimmed();
        fiyat = ana.value(2).toDouble();
        pb = ana.value(3).toString().trimmed().toUpper();
    }
    m.insert(QStringLiteral("EdtBirimMetraj"), fmt::formatFloat(bicim::kIkiHane, birimMetraj));
    double tl = 0;
    // The currency was trimmed and upper-cased above, so "tl " also counts as TL, and an empty one
    // is taken as TL too. Any other is multiplied by the day's rate: 4 at a rate of 30 gives 120.
    if (anaVar) {
        // printed documents print true amounts: a foreign price needs today's rate
        tl = pb.isEmpty() || pb == QLatin1String("TL") ? fiyat : fiyat * m_dm.KurBul(TDm::GetSqlDate(), pb);
    }
    // The fabric's code is looked up as a model code, since fabrics have their own rows in the
    // model card table.
    const QString kumasOk1 = kumas.isEmpty() ? QString()
                                             : m_dm.DbBaglanti
                                                   .scalar(QStringLiteral("Select ok1 From sss_kr_modelkart Where modelkod=:k"),
                                                           {{QStringLiteral("k"), kumas}})
                                                   .toString();
    m.insert(QStringLiteral("EdtTedarik"),
             kumasOk1 + QStringLiteral("(") + fmt::formatFloat(bicim::kIkiHane, tl) + QStringLiteral(")"));

    // size columns: the sizes of the lines' stock cards by their attribute value's number
    const QStringList bedenler = uretim::ilkSutun(
        m_dm,
        QStringLiteral("Select s.nitelikveri2, min(coalesce((Select min(v.numara) From sss_kr_cinsnitelikveri v Where "
                       "v.cinskod=s.cinskod and v.verikod=s.nitelikveri2), 0)) From tek_hr_deturetimemri d Join "
                       "sss_kr_stokkart s On s.stokkod=d.stokkod and s.modelkod=d.modelkod Where d.uretimemrino=:no "
                       "Group By s.nitelikveri2 Order By 2, 1"),
        {{QStringLiteral("no"), no}});
    // Unused columns are set to empty texts: with 3 sizes and 9 columns, Beden4 to Beden9 are
    // blank. Sizes without a number were sorted as 0, ahead of those with a positive one.
    for (int i = 0; i < bedenSayisi; ++i)
        m.insert(QStringLiteral("Beden%1").arg(i + 1), i < bedenler.size() ? bedenler.at(i) : QString());

    // the matrix: one row per colour and product id, quantities under their size
    QStringList renk, urunId, toplam, metraj;
    // One list per printed size column, each holding its cells from the top row down.
    QList<QStringList> sutun(bedenSayisi);
    SqlQuery l = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "Select s.nitelikveri1, s.nitelikveri2, d.miktar, d.urunid From tek_hr_deturetimemri d Join sss_kr_stokkart s On "
            "s.stokkod=d.stokkod and s.modelkod=d.modelkod Where d.uretimemrino=:no Order By s.nitelikveri1, "
            "(Select min(v.numara) From sss_kr_cinsnitelikveri v Where v.cinskod=s.cinskod and v.verikod=s.nitelikveri2), "
            "s.nitelikveri2, d.sirano"),
        {{QStringLiteral("no"), no}});
    double satirToplam = 0, satirMetraj = 0, genelToplam = 0, genelMetraj = 0;
    bool ilk = true;
    QString oncekiRenk, oncekiId;
    // Writes the totals of the row that is ending. A total of zero becomes an empty entry instead
    // of being left out, so toplam and metraj keep one entry for each entry in renk.
    const auto satirKapat = [&] {
        toplam << (satirToplam > 0 ? fmt::formatFloat(bicim::kTam, satirToplam) : QString());
        metraj << (satirMetraj > 0 ? fmt::formatFloat(bicim::kIkiHane, satirMetraj) : QString());
    };
    while (l.next()) {
        const QString r = l.value(0).toString().trimmed(), beden = l.value(1).toString().trimmed(),
                      id = l.value(3).toString().trimmed();
        const double q = l.value(2).toDouble();
        // A new row starts when the colour or product id differs from the line before. The ilk
        // flag is needed because a first line with both empty would equal the initial values and
        // open no row.
        if (ilk || r != oncekiRenk || id != oncekiId) {
            if (!ilk)
                satirKapat();
            renk << r;
            urunId << id;
            satirToplam = satirMetraj = 0;
            ilk = false;
            oncekiRenk = r;
            oncekiId = id;
        }
        // Both sides were trimmed, so padded codes still match. A size without a printed column
        // gets no cell, but its quantity still counts in the totals below: with 8 columns, a ninth
        // size shows only there.
        const int k = int(bedenler.indexOf(beden));
        if (k >= 0 && k < bedenSayisi) {
            QStringList& c = sutun[k];
            // Fills the rows in which this size had no quantity. In the third row, a column with
            // one entry gets one blank and then the quantity as its third entry.
            while (c.size() < renk.size() - 1)
                c << QString();
            // The column already has an entry for this row, so the line is added to it: 10
            // followed by 5 shows 15.
            if (c.size() == renk.size())
                c.last() = fmt::formatFloat(bicim::kTam, c.last().isEmpty() ? q : fmt::parseAmount(c.last()) + q);
            else
                c << fmt::formatFloat(bicim::kTam, q);
        }
        satirToplam += q;
        satirMetraj += birimMetraj * q;
        genelToplam += q;
        genelMetraj += birimMetraj * q;
    }
    // The loop closes a row only when the next one starts, so the last is closed here. Without
    // lines there is no row to close.
    if (!ilk)
        satirKapat();
    m.insert(QStringLiteral("EdtRenk"), renk.join(u'\n'));
    m.insert(QStringLiteral("EdtUrunId"), urunId.join(u'\n'));
    // A column ends at its last quantity and may be shorter than renk; only blanks at the bottom
    // are absent, so the rows still line up.
    for (int i = 0; i < bedenSayisi; ++i)
        m.insert(QStringLiteral("EdtBeden%1").arg(i + 1), sutun.at(i).join(u'\n'));
    m.insert(QStringLiteral("EdtToplam"), toplam.join(u'\n'));
    m.insert(QStringLiteral("EdtMetraj"), metraj.join(u'\n'));
    m.insert(QStringLiteral("EdtGenelToplam"), fmt::formatFloat(bicim::kTam, genelToplam));
    m.insert(QStringLiteral("EdtGenelMetraj"), fmt::formatFloat(bicim::kIkiHane, genelMetraj));
    m.insert(QStringLiteral("EdtSiparisMetraj"), fmt::formatFloat(bicim::kIkiHane, genelMetraj));

    // the cost sheet's lists: raw materials, then auxiliary and packaging materials
    QStringList kumasAd, kumasUnvan, kumasMkt, yikamaUnvan, aks, aksMkt, aksFyt;
    // An element's kind comes from the cost sheet of the model's cinskod, its quantity and price
    // from the model's own cost lines. Lines without a positive quantity are left out.
    SqlQuery c = m_dm.DbBaglanti.query(QStringLiteral(
        "Select mm.unsur, mm.kod, mm.miktar, mm.bf, (Select k.mmohammadde From sss_kr_modelkart k Where k.modelkod=mm.kod) "
        "From sss_kr_cinsmaliyet c Join sss_kr_modelmaliyet mm On mm.unsur=c.unsur and mm.modelkod=:m Where "
        "c.cinskod=:cins and c.unsurtip=:tip and mm.miktar>0 Order By mm.oncelik Desc"));
    // One statement is run once per kind. Y comes before A because both append to the same aks
    // lists, and this order is the printed one.
    for (const char* tip : {"H", "Y", "A"}) {
        c.clearBinds();
        c.bindAll({{QStringLiteral("m"), f.modelKod}, {QStringLiteral("cins"), cins}, {QStringLiteral("tip"), QLatin1String(tip)}})
            .exec();
        while (c.next()) {
            const QString unvan = m_dm.GetModelKodUnvanList(c.value(1).toString().trimmed());
            const double miktar = c.value(2).toDouble();
            if (*tip == 'H') {
                kumasAd << c.value(0).toString();
                kumasUnvan << unvan;
                kumasMkt << fmt::formatFloat(bicim::kIkiHane, miktar);
                // Appended even when the card has no such text, so that the entry stays level with
                // its fabric.
                yikamaUnvan << c.value(4).toString();
            } else {
                aks << unvan;
                aksMkt << fmt::formatFloat(bicim::kIkiHane, miktar);
                // The amount for one piece: a price of 2.5 and a quantity of 3 give 7.5.
                aksFyt << fmt::formatFloat(bicim::kIkiHane, c.value(3).toDouble() * miktar);
            }
        }
    }
    m.insert(QStringLiteral("EdtKumas"), kumasAd.join(u'\n'));
    // The fabric names appear a second time, since yikamaUnvan has one entry for each of them.
    m.insert(QStringLiteral("EdtYikamaKumas"), kumasAd.join(u'\n'));
    m.insert(QStringLiteral("EdtKumasUnvan"), kumasUnvan.join(u'\n'));
    m.insert(QStringLiteral("EdtKumasMkt"), kumasMkt.join(u'\n'));
    m.insert(QStringLiteral("EdtYikamaUnvan"), yikamaUnvan.join(u'\n'));
    m.insert(QStringLiteral("EdtAks"), aks.join(u'\n'));
    m.insert(QStringLiteral("EdtAksMkt"), aksMkt.join(u'\n'));
    m.insert(QStringLiteral("EdtAksFyt"), aksFyt.join(u'\n'));

    // A sum over no rows is null in SQL and reads as 0 here.
    const double fason = m_dm.DbBaglanti
                             .scalar(QStringLiteral("Select sum(tutar) From sss_kr_modelistasyon Where modelkod=:m"),
                                     {{QStringLiteral("m"), f.modelKod}})
                             .toDouble();
    // Three rows: cost per piece, pieces ordered and their product, for example 12.5, 200 and
    // 2500.
    m.insert(QStringLiteral("EdtDikim"),
             QStringList{fmt::formatFloat(bicim::kIkiHane, fason), fmt::formatFloat(bicim::kIkiHane, genelToplam),
                         fmt::formatFloat(bicim::kIkiHane, fason * genelToplam)}
                 .join(u'\n'));
    return f;
}

} // namespace talvo
