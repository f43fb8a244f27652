/*
 * Reads and replaces the rows of tek_hr_istasyonsarf for one model, and can build a suggestion
 * from the model's cost sheet and stock cards. Lookups go through DbBaglanti, while the two
 * methods that change rows work on DbWrite inside a write transaction. The suggestion stores
 * nothing; its rows reach the table only when the caller passes them to kaydet.
 */
#include "production/IstasyonSarfService.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "production/UretimBelgesi.h"

#include <QHash>
#include <cmath>

namespace talvo {

QStringList IstasyonSarfService::istasyonlar(const QString& stokCinsi)
{
    return uretim::ilkSutun(m_dm, QStringLiteral("select istasyon from tek_pr_istasyon where cinskod=:StokCinsi"),
                            {{QStringLiteral("StokCinsi"), stokCinsi}});
}

std::optional<SarfKarti> IstasyonSarfService::sarfKarti(const QString& stokKod)
{
    SqlQuery q =
        sorgula(m_dm.DbBaglanti, QStringLiteral("Select unvan, modelkod From sss_kr_stokkart Where stokkod=:s"),
                {{QStringLiteral("s"), stokKod.trimmed()}});
    if (!q.next())
        return std::nullopt;
    return SarfKarti{q.value(0).toString(), q.value(1).toString().trimmed()};
}

QList<IstasyonSarfSatiri> IstasyonSarfService::kayitlilar(const QString& modelKod)
{
    QList<IstasyonSarfSatiri> out;
    // The left join keeps rows whose material code is empty or has no stock card; they come back
    // with an empty name and model instead of dropping out.
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "Select i.ustokkod, i.istasyonno, i.kstokkod, i.miktar, s.unvan, s.modelkod From tek_hr_istasyonsarf i Left Join "
            "sss_kr_stokkart s On s.stokkod=i.kstokkod Where i.modelkod=:modelkod"),
        {{QStringLiteral("modelkod"), modelKod}});
    while (q.next()) {
        IstasyonSarfSatiri s;
        s.stokKod = q.value(0).toString().trimmed();
        s.istasyon = q.value(1).toString().trimmed();
        s.sarfStokKod = q.value(2).toString().trimmed();
        s.miktar = q.value(3).toDouble();
        // the material's current name and model, not the stored model
        s.stokUnvan = q.value(4).toString();
        s.sarfModelKod = q.value(5).toString().trimmed();
        out << s;
    }
    return out;
}

// Pairs every stock card of the model with every material model, so 3 cards and 4 materials give
// 12 rows. Quantity and station come from the cost sheet, the material's stock card from its
// colour.
QList<IstasyonSarfSatiri> IstasyonSarfService::oneri(const QString& modelKod, const QStringList& kumas)
{
    struct Kart {
        QString kod, unvan, renk;
    };
    QList<Kart> kartlar;
    SqlQuery k = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select stokkod, unvan, nitelikveri1 From sss_kr_stokkart Where modelkod=:m Order By stokkod"),
        {{QStringLiteral("m"), modelKod}});
    while (k.next())
        kartlar << Kart{k.value(0).toString().trimmed(), k.value(1).toString(), k.value(2).toString().trimmed()};

    QStringList malzemeler;
    if (kumas.isEmpty()) {
        malzemeler = uretim::ilkSutun(m_dm, QStringLiteral("Select modelkod From sss_kr_modelkart Order By modelkod"));
    } else {
        SqlQuery m = m_dm.DbBaglanti.query(QStringLiteral("Select modelkod From sss_kr_modelkart Where modelkod=:k"));
        // Keeps the order of the given list, drops repeats and skips codes without a model card:
        // A, B, A gives A, B if both exist.
        for (const QString& kod : kumas) {
            m.clearBinds();
            m.bind(QStringLiteral("k"), kod.trimmed()).exec();
            while (m.next())
                if (!malzemeler.contains(m.value(0).toString().trimmed()))
                    malzemeler << m.value(0).toString().trimmed();
        }
    }

    // per material model: its cost-sheet line of this model and its stock cards
    QHash<QString, std::pair<double, QString>> maliyet;
    QHash<QString, QList<Kart>> malzemeKartlari;
    SqlQuery c = m_dm.DbBaglanti.query(
        QStringLiteral("Select miktar, istasyon From sss_kr_modelmaliyet Where modelkod=:m and kod=:k"));
    SqlQuery s = m_dm.DbBaglanti.query(
        QStringLiteral("Select stokkod, unvan, nitelikveri1 From sss_kr_stokkart Where modelkod=:k Order By stokkod"));
    for (const QString& mk : malzemeler) {
        c.clearBinds();
        c.bind(QStringLiteral("m"), modelKod).bind(QStringLiteral("k"), mk).exec();
        // A material without a cost-sheet line keeps quantity 0 and an empty station and is still
        // suggested. Where several lines match, the values of the last one read stand; they are
        // not added up.
        std::pair<double, QString> d{0, QString()};
        while (c.next())
            d = {c.value(0).toDouble(), c.value(1).toString().trimmed()};
        maliyet.insert(mk, d);
        s.clearBinds();
        s.bind(QStringLiteral("k"), mk).exec();
        // Creates the entry even for a material without stock cards, which then has an empty list.
        // The reference stays valid because the hash gets no other entry before the next round.
        QList<Kart>& l = malzemeKartlari[mk];
        while (s.next())
            l << Kart{s.value(0).toString().trimmed(), s.value(1).toString(), s.value(2).toString().trimmed()};
    }

    QList<IstasyonSarfSatiri> out;
    for (const Kart& u : kartlar) {
        for (const QString& mk : malzemeler) {
            IstasyonSarfSatiri r;
            r.stokKod = u.kod;
            r.renk = u.renk;
            r.sarfModelKod = mk;
            r.miktar = maliyet.value(mk).first;
            r.istasyon = maliyet.value(mk).second;
            // `secilen` points into this list, so it may be used only within the same round of the
            // loop.
            const QList<Kart>& l = malzemeKartlari.value(mk);
            const Kart* secilen = nullptr;
            // A single card is taken whatever its colour. Among several, the first by stock code
            // with the product card's colour is taken: for a blue product, a material with a red
            // and a blue card gets the blue one. A product card without a colour matches none of
            // them.
            if (l.size() == 1) {
                secilen = &l.first();
            } else {
                for (const Kart& m : l)
                    if (!u.renk.isEmpty() && m.renk == u.renk) {
                        secilen = &m;
                        break;
                    }
            }
            // Without a match the row keeps its material model but has no stock code, and the user
            // has to pick the card.
            if (secilen) {
                r.sarfStokKod = secilen->kod;
                r.stokUnvan = secilen->unvan;
            }
            out << r;
        }
    }
    return out;
}

// Old rows go and new ones come in one transaction, so a failed insert leaves the former set in
// place. An empty list removes the model's rows altogether.
void IstasyonSarfService::kaydet(const QString& modelKod, const QList<IstasyonSarfSatiri>& satirlar)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from tek_hr_istasyonsarf where modelkod=:modelkod"),
                          {{QStringLiteral("modelkod"), modelKod}});
        SqlQuery ins = m_dm.DbWrite.query(
            QStringLiteral("Insert Into tek_hr_istasyonsarf (modelkod, ustokkod, istasyonno, kstokkod, miktar, kmodelkod) "
                           "Values (:m, :u, :i, :k, :miktar, :km)"));
        for (const IstasyonSarfSatiri& s : satirlar) {
            // The prepared Insert is used again for each row, so the binds of the row before are
            // dropped first.
            ins.clearBinds();
            // The quantity is rounded to five decimals: 0.123456 becomes 12345.6, then 12346, and
            // is stored as 0.12346. The model is stored with the row, but kayitlilar shows the one
            // on the material's card.
            ins.bindAll({{QStringLiteral("m"), modelKod},
                         {QStringLiteral("u"), s.stokKod},
                         {QStringLiteral("i"), s.istasyon},
                         {QStringLiteral("k"), s.sarfStokKod},
                         {QStringLiteral("miktar"), std::round(s.miktar * 100000.0) / 100000.0},
                         {QStringLiteral("km"), s.sarfModelKod}})
                .exec();
        }
    });
}

// After this kayitlilar finds nothing for the model, which is what makes the dialog offer a
// suggestion again.
void IstasyonSarfService::temizle(const QString& modelKod)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from tek_hr_istasyonsarf where modelkod=:modelkod"),
                          {{QStringLiteral("modelkod"), modelKod}});
    });
}

} // namespace talvo
