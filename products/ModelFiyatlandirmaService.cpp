/*
 * Builds the SQL for bulk pricing from a single list of price names, so the table fields, the
 * select and the update agree in spelling and order. yukle reads the cards of a kind into a memory
 * table and aktar writes its ticked rows back. ModelKod holds a model or a stock code depending on
 * the model argument, so aktar needs the same kind and choice the table was loaded with. Column
 * visibility is a separate concern, kept per form, column and user in grid_visible.
 */
#include "products/ModelFiyatlandirmaService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

namespace talvo {

QStringList ModelFiyatlandirmaService::fiyatAlanlari()
{
    QStringList r;
    // The number runs outside and the price type inside, which keeps the three prices of one
    // number side by side; swapping the loops would reorder the grid.
    for (int i = 1; i <= 5; ++i)
        for (const char* a : {"AlisFiyat", "SatisFiyat", "TaksitFiyat"})
            r << QString::fromLatin1(a) + QString::number(i);
    return r;
}

void ModelFiyatlandirmaService::alanlar(MemTable& mt)
{
    // The field order is the row layout yukle builds by position: tick 0, code 1, name 2, barcode
    // 3, prices 4 to 18, OK1 to OK3 at 19 to 21.
    mt.clearAll();
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt.addField(QStringLiteral("ModelKod"));
    mt.addField(QStringLiteral("ModelUnvan"));
    mt.addField(QStringLiteral("BarkodNo"));
    for (const QString& a : fiyatAlanlari())
        mt.addField(a, QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    for (const char* a : {"OK1", "OK2", "OK3"})
        mt.addField(QString::fromLatin1(a));
}

void ModelFiyatlandirmaService::yukle(MemTable& mt, const QString& cinsKod, bool model, const FiyatIlerleme& ilerleme)
{
    const QStringList fiyat = fiyatAlanlari();
    // Both card types return the same shape. For models an empty text takes the barcode's place,
    // so the positions read below do not shift. Only fixed names are put into the text; the kind
    // is bound.
    const QString sql = QStringLiteral("select %1, %2, %3, ok1, ok2, ok3 from %4 where cinskod = :cins")
                            .arg(model ? QStringLiteral("modelkod") : QStringLiteral("stokkod"),
                                 model ? QStringLiteral("cast('' as varchar(50))") : QStringLiteral("barkod"),
                                 fiyat.join(QStringLiteral(", ")).toLower(),
                                 model ? QStringLiteral("sss_kr_modelkart") : QStringLiteral("sss_kr_stokkart"));
    QList<QVariantList> satirlar;
    {
        // The query ends with this block, before the names are fetched. The table is not touched
        // until all rows are read, so a cancel keeps its earlier content.
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.bind(QStringLiteral("cins"), cinsKod).exec();
        while (q.next()) {
            // The total is given as 0 because the number of rows is not known while reading.
            if (ilerleme && !ilerleme(int(satirlar.size()), 0))
                throw Abort();
            QVariantList r{false, q.value(0).toString(), QString(), q.value(1).toString()};
            // After code 0 and barcode 1 the fifteen prices sit at 2 to 16, so ok1 is at 2 + 15 =
            // 17.
            for (int i = 0; i < fiyat.size(); ++i)
                r << q.value(2 + i).toDouble();
            for (int i = 0; i < 3; ++i)
                r << q.value(2 + fiyat.size() + i).toString();
            satirlar << r;
        }
    }
    mt.beginUpdate();
    mt.clear();
    for (QVariantList& r : satirlar) {
        const QString kod = r.at(1).toString();
        // Position 2 was left empty during reading and gets its name here, from the lookup that
        // fits the card type.
        r[2] = model ? m_dm.GetModelKodUnvanList(kod) : m_dm.GetStokKodUnvanList(kod);
        mt.appendRow(r);
    }
    mt.endUpdate();
}

QString ModelFiyatlandirmaService::barkodSahibi(const QString& barkod, const QString& stokKod)
{
    // Without this test a blank barcode would match another card stored with a blank one and look
    // taken.
    if (barkod.trimmed().isEmpty())
        return {};
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select first 1 stokkod from sss_kr_stokkart where barkod = :b and stokkod <> :s"),
                {{QStringLiteral("b"), barkod}, {QStringLiteral("s"), stokKod}})
        .toString();
}

int ModelFiyatlandirmaService::aktar(const MemTable& mt, const QString& cinsKod, bool model,
                                     const FiyatIlerleme& ilerleme)
{
    // Collected up front so that an empty choice can return early and the progress call knows its
    // total.
    QList<int> onayli;
    for (int r = 0; r < mt.rowCount(); ++r)
        if (mt.value(r, QStringLiteral("Onay")).toBool())
            onayli << r;
    if (onayli.isEmpty())
        return 0;
    const QStringList fiyat = fiyatAlanlari();
    QStringList set;
    // Gives "alisfiyat1 = :alisfiyat1" and so on; with parameters named after the columns, bagla
    // can bind straight from the field names.
    for (const QString& a : fiyat)
        set << a.toLower() + QStringLiteral(" = :") + a.toLower();
    const QString fiyatlar = set.join(QStringLiteral(", "));
    m_dm.writeTransaction([&] {
        SqlQuery modelQ = m_dm.DbWrite.query(QStringLiteral("update sss_kr_modelkart set %1 where cinskod = :cins and modelkod = :kod").arg(fiyatlar));
        // A model's prices also go to the stock cards of that model. Barcodes are left alone
        // there, because only the statement for single stock cards sets them.
        SqlQuery stokModelQ = m_dm.DbWrite.query(QStringLiteral("update sss_kr_stokkart set %1 where cinskod = :cins and modelkod = :kod").arg(fiyatlar));
        SqlQuery stokQ = m_dm.DbWrite.query(
            QStringLiteral("update sss_kr_stokkart set %1, barkod = :barkod where cinskod = :cins and stokkod = :kod").arg(fiyatlar));
        int n = 0;
        for (int r : onayli) {
            // Reports the rows finished before this one: with three ticked rows 0, 1 and 2 of 3.
            if (ilerleme && !ilerleme(n++, int(onayli.size())))
                throw Abort();
            const auto bagla = [&](SqlQuery& q) {
                q.bind(QStringLiteral("cins"), cinsKod).bind(QStringLiteral("kod"), mt.value(r, QStringLiteral("ModelKod")).toString());
                for (const QString& a : fiyat)
                    q.bind(a.toLower(), mt.value(r, a).toDouble());
            };
            if (model) {
                bagla(modelQ);
                modelQ.exec();
                bagla(stokModelQ);
                stokModelQ.exec();
            } else {
                bagla(stokQ);
                stokQ.bind(QStringLiteral("barkod"), mt.value(r, QStringLiteral("BarkodNo")).toString()).exec();
            }
        }
    });
    return int(onayli.size());
}

QMap<QString, bool> ModelFiyatlandirmaService::gorunurluk(const QString& formAdi, const QStringList& sutunlar)
{
    const QString oku = QStringLiteral("select sutun_adi, visible from grid_visible where form_adi = :f and kullanici = :k");
    const QVariantMap p{{QStringLiteral("f"), formAdi}, {QStringLiteral("k"), m_dm.glbKullaniciAdi}};
    const auto okuHepsi = [&] {
        QMap<QString, bool> r;
        SqlQuery q = m_dm.DbBaglanti.query(oku);
        q.bindAll(p).exec();
        // Only a stored 1 means visible; another value, or null, hides the column.
        while (q.next())
            r.insert(q.value(0).toString(), q.value(1).toInt() == 1);
        return r;
    };
    QMap<QString, bool> r = okuHepsi();
    if (!r.isEmpty())
        return r;
    // The count is repeated on the write connection, in the same transaction as the inserts, so a
    // set that has appeared since the first read is not doubled.
    m_dm.writeTransaction([&] {
        // another workstation of the same user may have written them meanwhile
        if (m_dm.DbWrite.scalar(QStringLiteral("select count(*) from grid_visible where form_adi = :f and kullanici = :k"), p).toInt() > 0)
            return;
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "insert into grid_visible (form_adi, sutun_adi, visible, kullanici) values (:f, :s, 1, :k)"));
        for (const QString& s : sutunlar)
            ins.bindAll(p).bind(QStringLiteral("s"), s).exec();
    });
    // Read again instead of assuming that all columns are visible, because rows written elsewhere
    // meanwhile may hide some.
    return okuHepsi();
}

void ModelFiyatlandirmaService::gorunurlukYaz(const QString& formAdi, const QString& sutun, bool gorunur)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("update grid_visible set visible = :v where form_adi = :f and sutun_adi = :s "
                                         "and kullanici = :k"),
                          {{QStringLiteral("v"), gorunur ? 1 : 0},
                           {QStringLiteral("f"), formAdi},
                           {QStringLiteral("s"), sutun},
                           {QStringLiteral("k"), m_dm.glbKullaniciAdi}});
    });
}

} // namespace talvo
