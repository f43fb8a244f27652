/*
 * Loads the station lines of one production order into an editable table and writes the ticked
 * quantities back. The form keeps the derived columns in step while the user types, then hands the
 * whole table to the service. The service reads each ticked line again inside the transaction,
 * checks all of them, and only then lets the sources give back, updates the lines and lets the
 * sources take. A refusal at any point is thrown out of the transaction and shown as a message by
 * the form.
 */
#include "production/UretimDuzeltme.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/UretimHatti.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QHash>
#include <QVBoxLayout>

namespace talvo {

// The order is that of the values goster puts in each row, which are matched by position; a field
// added or moved here must be added or moved there too.
QStringList UretimDuzeltmeService::alanlar()
{
    return {QStringLiteral("RecNo"),      QStringLiteral("Onay"),        QStringLiteral("Fatura"),
            QStringLiteral("Tarih"),      QStringLiteral("IstasyonNo"),  QStringLiteral("FasoncuKod"),
            QStringLiteral("StokKod"),    QStringLiteral("StokUnvan"),   QStringLiteral("Miktar"),
            QStringLiteral("BitenMiktar"), QStringLiteral("KalanMiktar"), QStringLiteral("FasonBf"),
            QStringLiteral("Tutar"),      QStringLiteral("HareketNo"),   QStringLiteral("SiraNo"),
            QStringLiteral("Link_FaturaSistemNo")};
}

// Leaves out movements marked silindi and replaces the whole table, so earlier edits and ticks are
// lost. An order without lines gives an empty table.
void UretimDuzeltmeService::goster(qint64 kokuENo, MemTable& mt)
{
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "Select d.hareketno, d.sirano, h.tarih, h.istasyonno, h.fasoncukod, coalesce(h.link_faturasistemno, 0), "
            "d.stokkod, d.miktar, d.bmiktar, d.fasonbirimfiyat From tek_hr_detistasyonhareket d Join "
            "tek_hr_basistasyonhareket h On h.hareketno=d.hareketno Where d.kokueno=:k and coalesce(h.silindi, 0)=0 Order By "
            "d.hareketno, d.sirano"),
        {{QStringLiteral("k"), kokuENo}});
    QList<QVariantList> satirlar;
    while (q.next()) {
        // With a quantity of 100, 40 finished and a subcontract price of 2.5, the row shows 60
        // remaining and an amount of 100. This amount uses the finished quantity and
        // fasonbirimfiyat, whereas the tutar stored by guncelle is the full quantity times
        // birimfiyat.
        const double m = q.value(7).toDouble(), b = q.value(8).toDouble(), bf = q.value(9).toDouble();
        const QString stok = q.value(6).toString().trimmed();
        satirlar << QVariantList{int(satirlar.size()) + 1, false, q.value(5).toLongLong() != 0, q.value(2),
                                 q.value(3).toString().trimmed(), q.value(4).toString().trimmed(), stok,
                                 m_dm.GetStokKodUnvanList(stok), m, b, m - b, bf, bf * b, q.value(0).toLongLong(),
                                 q.value(1).toInt(), q.value(5).toLongLong()};
    }
    mt.replaceRows(satirlar);
}

// Works in three passes: the ticked rows are collected from the table, their stored state is read
// and checked, and then they are written. The collected rows, the stored rows and the old and new
// takes are filled in the same order, so one index means the same line in each of them.
int UretimDuzeltmeService::guncelle(const MemTable& mt)
{
    struct Duzeltme {
        qint64 hareketNo;
        int siraNo;
        double miktar;
    };
    QList<Duzeltme> duzeltmeler;
    for (int r = 0; r < mt.rowCount(); ++r) {
        if (!mt.value(r, QStringLiteral("Onay")).toBool())
            continue;
        const Duzeltme d{mt.value(r, QStringLiteral("HareketNo")).toLongLong(),
                         mt.value(r, QStringLiteral("SiraNo")).toInt(),
                         mt.value(r, QStringLiteral("Miktar")).toDouble()};
        // This flag dates from the moment the rows were loaded. It refuses early, before a
        // transaction is opened; the stored invoice number is tested again below, because an
        // invoice may have been made since.
        if (mt.value(r, QStringLiteral("Fatura")).toBool())
            throw UretimRed(kFaturali.arg(d.hareketNo));
        UretimHatti::miktarKontrol(d.miktar);
        duzeltmeler << d;
    }
    int yazilan = 0;
    m_dm.writeTransaction([&] {
        // Reset inside the body so that the count belongs to this run of it and not to an earlier
        // attempt.
        yazilan = 0;
        // every ticked line as stored now
        struct Saklanan {
            QString ref, oKaynak;
            double miktar, tutulan;
        };
        QList<Saklanan> saklananlar;
        QList<UretimHatti::Alinan> eski, yeni;
        SqlQuery q = m_dm.DbWrite.query(QStringLiteral(
            "Select d.okaynakhareketno, coalesce(d.miktar, 0), coalesce(d.bmiktar, 0)+coalesce(d.firemiktar, 0), "
            "coalesce(h.silindi, 0), coalesce(h.link_faturasistemno, 0) From tek_hr_detistasyonhareket d Join "
            "tek_hr_basistasyonhareket h On h.hareketno=d.hareketno Where d.hareketno=:h and d.sirano=:s"));
        for (const Duzeltme& d : std::as_const(duzeltmeler)) {
            q.bind(QStringLiteral("h"), d.hareketNo).bind(QStringLiteral("s"), d.siraNo).exec();
            const QString ref = UretimHatti::referans(u'I', d.hareketNo, d.siraNo);
            // The line may have been removed, or its movement cancelled, since it was shown;
            // either refuses the whole run and not just this row.
            if (!q.next() || q.value(3).toInt() != 0)
                throw UretimRed(UretimHatti::kBulunamadi.arg(ref));
            if (q.value(4).toLongLong() != 0)
                throw UretimRed(kFaturali.arg(d.hareketNo));
            saklananlar << Saklanan{ref, q.value(0).toString().trimmed(), q.value(1).toDouble(), q.value(2).toDouble()};
            // The same source stands in both lists, once with the stored quantity and once with
            // the new one, so that its net change can be worked out.
            eski.append({saklananlar.last().oKaynak, saklananlar.last().miktar});
            yeni.append({saklananlar.last().oKaynak, d.miktar});
        }
        // checked before the first write: no line below what is held of it once the run's own
        // lines have given back or taken theirs (a line and its later line may be cut together)
        QHash<QString, double> fark;
        // The change is new minus old for each source. If a later line that took 80 from line A is
        // cut to 50, A gets -30.
        for (const UretimHatti::Alinan& f : UretimHatti::farklar(eski, yeni))
            fark.insert(f.kaynak, f.miktar);
        for (qsizetype i = 0; i < duzeltmeler.size(); ++i) {
            const Saklanan& s = saklananlar.at(i);
            // A line that is no source in this run gets a difference of 0. In the example, A with
            // 80 held is checked against 50, so A may be cut to 60 in the same run; without the
            // difference it would be refused for being below 80.
            UretimHatti::tutulanKontrol(s.ref, duzeltmeler.at(i).miktar, s.tutulan + fark.value(s.ref));
        }
        // the sources give back, the lines are written as they were read (uninvoiced, holding no
        // more than their new quantities), then the sources take
        UretimHatti(m_dm).degistir(eski, yeni, false, [&] {
            for (qsizetype i = 0; i < duzeltmeler.size(); ++i) {
                // The Where clause repeats the checks at the moment of writing: the stored
                // quantity must still be the one read, the finished and scrap quantities may
                // exceed the new one by less than kPay, and the movement must be neither cancelled
                // nor invoiced. A line changed by someone else in between therefore matches no
                // row.
                const Duzeltme& d = duzeltmeler.at(i);
                // the amount follows the quantity, as every station save writes it
                const int n = m_dm.DbWrite.exec(
                    QStringLiteral(
                        "Update tek_hr_detistasyonhareket d Set miktar=:m, tutar=cast(:m as double precision)*"
                        "coalesce(birimfiyat, 0) Where d.hareketno=:h and d.sirano=:s and coalesce(d.miktar, 0)=:eski "
                        "and coalesce(d.bmiktar, 0)+coalesce(d.firemiktar, 0)-cast(:m as double precision)<"
                        "cast(:pay as double precision) and exists (Select 1 From tek_hr_basistasyonhareket b Where "
                        "b.hareketno=d.hareketno and coalesce(b.silindi, 0)=0 and coalesce(b.link_faturasistemno, 0)=0)"),
                    {{QStringLiteral("m"), d.miktar},
                     {QStringLiteral("h"), d.hareketNo},
                     {QStringLiteral("s"), d.siraNo},
                     {QStringLiteral("eski"), saklananlar.at(i).miktar},
                     {QStringLiteral("pay"), UretimHatti::kPay}});
                // No row matched, so the state read earlier no longer holds. Throwing here, inside
                // the transaction, also undoes the lines already written and the quantities given
                // back.
                if (n != 1)
                    throw UretimRed(UretimHatti::kTutulan.arg(saklananlar.at(i).ref));
                ++yazilan;
            }
        });
    });
    return yazilan;
}

// Builds the controls, the table fields and the grid columns, then connects the events. RecNo,
// HareketNo, SiraNo and Link_FaturaSistemNo are in the table but get no column; guncelle needs
// HareketNo and SiraNo to find the stored line.
TFUretimDuzeltme::TFUretimDuzeltme(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FUretimDuzeltme"));
    setWindowTitle(QStringLiteral("Üretim Hareket Düzeltme"));
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    root->addLayout(ust);
    ust->addWidget(new QLabel(QStringLiteral("ÜretimEmriNo"), cxGroupBox1));
    EdtUretimEmri = new QLineEdit(cxGroupBox1);
    EdtUretimEmri->setObjectName(QStringLiteral("EdtUretimEmri"));
    ust->addWidget(EdtUretimEmri);
    dugmeleriEkle(ust, cxGroupBox1, {{&BtnGoster, "BtnGoster", "Göster"}, {&BtnGuncelle, "BtnGuncelle", "Güncelle"}});
    for (const QString& f : UretimDuzeltmeService::alanlar())
        mt->addField(f, QMetaType(f == QLatin1String("Onay") || f == QLatin1String("Fatura") ? QMetaType::Bool
                                                                                            : QMetaType::QVariant));
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    const QList<QPair<const char*, const char*>> kolonlar{
        {"Onay", "Onay"},       {"Fatura", "Fatura"},           {"Tarih", "Tarih"},        {"IstasyonNo", "IstasyonKod"},
        {"FasoncuKod", "Fasoncu"}, {"StokKod", "StokKod"},       {"StokUnvan", "Unvan"},    {"Miktar", "Miktar"},
        {"BitenMiktar", "BMiktar"}, {"KalanMiktar", "KMiktar"}, {"FasonBf", "FasonBf"},    {"Tutar", "Tutar"}};
    for (const auto& [alan, baslik] : kolonlar) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan),
                                         QLatin1String(baslik), 90);
        const QString a = QLatin1String(alan);
        // FasonBf can be typed over, but guncelle does not read it: a changed price moves only the
        // Tutar shown on the screen.
        c->setReadOnly(a != QLatin1String("Onay") && a != QLatin1String("Miktar") && a != QLatin1String("FasonBf"));
    }
    for (const char* f : {"Miktar", "BitenMiktar", "KalanMiktar", "FasonBf", "Tutar"})
        dbgTV->columnByField(QLatin1String(f))->setDisplayFormat(bicim::kIkiHane);
    for (const char* f : {"Miktar", "BitenMiktar", "KalanMiktar", "Tutar"})
        dbgTV->columnByField(QLatin1String(f))->setFooterSum(true);
    dbgTV->columnByField(QStringLiteral("Tarih"))->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);   // "Onay", "Miktar" and "FasonBf" only
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    root->addWidget(dbgTV, 1);
    // Ticking Onay or writing the derived columns raises this signal too, so the field name is
    // tested before anything is recalculated.
    connect(mt, &MemTable::valueChanged, this, [this](int row, int field) {
        const QString ad = mt->fieldNames().value(field);
        if (ad == QLatin1String("Miktar") || ad == QLatin1String("FasonBf"))
            guarded([&] { mtMiktarValidate(row); });
    });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    connectGuarded(BtnGuncelle, &QPushButton::clicked, this, [this] { BtnGuncelleClick(); });
}

// The grid lets go of the table while both still exist, as Qt deletes the form's children later,
// one after another. The registered instance is cleared only if it is this form, so that another
// one registered meanwhile stays known.
TFUretimDuzeltme::~TFUretimDuzeltme()
{
    dbgTV->setTable(nullptr);
    if (Screens::instance(QStringLiteral("TFUretimDuzeltme")) == this)
        Screens::setInstance(QStringLiteral("TFUretimDuzeltme"), nullptr);
}

void TFUretimDuzeltme::BtnGosterClick()
{
    const qint64 no = fmt::strToInt64(EdtUretimEmri->text().trimmed());
    // The loaded rows already carry their derived values, so recalculation is off during the load.
    // The scope guard turns it on again even when the query throws; otherwise later edits would no
    // longer update the row.
    m_hesapla = false;
    const auto ac = qScopeGuard([this] { m_hesapla = true; });
    UretimDuzeltmeService(*Dm).goster(no, *mt);
}

// Changing 100 to 120 with 40 finished and a price of 2.5 gives 80 remaining, while the amount
// stays at 100 because it follows the finished quantity. The flag keeps the two setValue calls
// from starting another calculation.
void TFUretimDuzeltme::mtMiktarValidate(int row)
{
    if (!m_hesapla)
        return;
    m_hesapla = false;
    const auto ac = qScopeGuard([this] { m_hesapla = true; });
    const double m = mt->value(row, QStringLiteral("Miktar")).toDouble(),
                 b = mt->value(row, QStringLiteral("BitenMiktar")).toDouble(),
                 bf = mt->value(row, QStringLiteral("FasonBf")).toDouble();
    mt->setValue(row, QStringLiteral("KalanMiktar"), m - b);
    mt->setValue(row, QStringLiteral("Tutar"), bf * b);
}

// Refusals appear with their own text, database errors behind a general failure line, and a cancel
// goes on to the click guard. The table is not reloaded after a save, so ticks and figures stay as
// they were until the order is shown again.
void TFUretimDuzeltme::BtnGuncelleClick()
{
    try {
        // a run that stores nothing says so
        if (UretimDuzeltmeService(*Dm).guncelle(*mt) == 0)
            Dialogs::showMessage(QStringLiteral("Onaylanmış satır yok; hiçbir şey yazılmadı."));
    } catch (const Abort&) {
        throw;
    } catch (const UretimRed& e) {
        Dialogs::showMessage(e.message());
    } catch (const DbError& e) {
        Dialogs::showMessage(failureText(QStringLiteral("İşlem başarısız."), e));
    } catch (const Error& e) {
        Dialogs::showMessage(e.message());
    }
}

} // namespace talvo
