/*
 * Seeds the tables with direct inserts and gives the price-list tests short helpers for adding
 * more rows. The base set-up runs first, then kinds, models and stock cards go in, and dm is
 * filled last so that it works from these rows. The helpers do not pass through the forms or
 * services, so a test can build a state and then see what the tested code makes of it. dm is
 * shared: once a helper changes its user name and card rights, they hold for the rest of the test.
 */
#pragma once
// The price-list tests' start: a sellable kind and a service kind, models M1 and M10 with
// two stock cards each, and helpers for headers, lines and card rights.
#include "products/tests/NitelikFixture.h"

#include <QDate>
#include <ostream>

namespace talvo::testing {

// The quotes make an empty string or a trailing space visible in the printed text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class FiyatListesiTest : public NitelikTest {
protected:
    void SetUp() override
    {
        NitelikTest::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, so without this
        // check the seeding would go on from a half-built start.
        if (HasFatalFailure())
            return;
        insert(QStringLiteral("sss_kr_cins"), {{QStringLiteral("cinskod"), QStringLiteral("GOMLEK")},
                                               {QStringLiteral("unvan"), QStringLiteral("Gömlek")},
                                               {QStringLiteral("flg_satilabilir"), QStringLiteral("1")}});
        // With the flag at 0, cards of this kind, here K1, stay out of the list form's grid.
        insert(QStringLiteral("sss_kr_cins"), {{QStringLiteral("cinskod"), QStringLiteral("KUMAS")},
                                               {QStringLiteral("unvan"), QStringLiteral("Kumaş")},
                                               {QStringLiteral("flg_satilabilir"), QStringLiteral("0")}});
        // Gives M1-S, M1-M, M10-S and M10-M. M1 is also the beginning of M10, so a lookup by
        // prefix instead of by modelkod would mix the two models' prices.
        for (const char* m : {"M1", "M10"}) {
            const QString kod = QString::fromLatin1(m);
            insert(QStringLiteral("sss_kr_modelkart"), {{QStringLiteral("modelkod"), kod},
                                                        {QStringLiteral("cinskod"), QStringLiteral("GOMLEK")},
                                                        {QStringLiteral("unvan"), kod + QStringLiteral(" Gömlek")},
                                                        {QStringLiteral("ok1"), QStringLiteral("YAZ")}});
            for (const char* r : {"-S", "-M"})
                stokKart(kod + QString::fromLatin1(r), QStringLiteral("GOMLEK"),
                         {{QStringLiteral("modelkod"), kod}, {QStringLiteral("unvan"), kod + QString::fromLatin1(r)}});
        }
        stokKart(QStringLiteral("K1"), QStringLiteral("KUMAS"), {{QStringLiteral("unvan"), QStringLiteral("Poplin")}});
        dm.FillCinsList();
        dm.glbKullaniciAdi = QStringLiteral("Talvo");
    }
    // Writes a header without lines. The time carries 42 seconds while the form works in whole
    // minutes: 10:15:42 is shown as 10:15:00 and saved back as 10:15.
    void liste(int no, const QString& aciklama = {}, const QString& pb = QStringLiteral("TL"),
               QDate bas = QDate(2020, 1, 1), QDate bit = QDate(2099, 12, 31))
    {
        insert(QStringLiteral("sss_pr_basfiyatliste"),
               {{QStringLiteral("listeno"), no}, {QStringLiteral("aciklama"), aciklama},
                {QStringLiteral("tarih"), QDate(2026, 1, 5)}, {QStringLiteral("saat"), QTime(10, 15, 42)},
                {QStringLiteral("bastarih"), bas}, {QStringLiteral("bittarih"), bit},
                {QStringLiteral("parabirimi"), pb}});
    }
    // tl1 goes in as 0 and eur is left out of the insert. The header is not looked up here, so a
    // test that opens the list also calls liste with the same number.
    void satir(int no, const QString& kod, double tl2, double usd = 0)
    {
        insert(QStringLiteral("sss_pr_detfiyatliste"), {{QStringLiteral("listeno"), no}, {QStringLiteral("kod"), kod},
                                                        {QStringLiteral("tl1"), 0.0}, {QStringLiteral("tl2"), tl2},
                                                        {QStringLiteral("usd"), usd}});
    }
    // tl2 of a line, -1 when the line is missing
    double tl2(int no, const QString& kod)
    {
        const QVariant v = deger(QStringLiteral("select tl2 from sss_pr_detfiyatliste where listeno = :l and kod = :k"),
                                 {{QStringLiteral("l"), no}, {QStringLiteral("k"), kod}});
        // A null price gives -1 too, while a stored 0 comes back as 0. A test can so tell a line
        // priced 0 from one that was not written.
        return v.isValid() && !v.isNull() ? v.toDouble() : -1;
    }
    int satirSayisi(int no)
    {
        return say(QStringLiteral("select count(*) from sss_pr_detfiyatliste where listeno = :l"), {{QStringLiteral("l"), no}});
    }
    // A user who sees only the given lists.
    void sinirliKullanici(const QString& ad, const QList<int>& listeler)
    {
        insert(QStringLiteral("kullanici"), {{QStringLiteral("kullaniciadi"), ad}, {QStringLiteral("fiyatlistesiroot"), 0}});
        // The card number is stored as text, so list 3 becomes "3". With an empty list no row is
        // written and the user starts without a right to a price list.
        for (int l : listeler)
            insert(QStringLiteral("kartyetkileri"), {{QStringLiteral("tip"), QStringLiteral("FIYATLISTESI")},
                                                     {QStringLiteral("kartno"), QString::number(l)},
                                                     {QStringLiteral("kullaniciadi"), ad},
                                                     {QStringLiteral("yetki"), 1}});
        // the price forms' own rights are whole: only the lists are limited
        for (int form : {230410, 230420, 230430})
            insert(QStringLiteral("yetkiler"), {{QStringLiteral("kullaniciadi"), ad},
                                                {QStringLiteral("formno"), form},
                                                {QStringLiteral("yetki"), QStringLiteral("1")},
                                                {QStringLiteral("ekleme"), QStringLiteral("1")},
                                                {QStringLiteral("silme"), QStringLiteral("1")},
                                                {QStringLiteral("duzeltme"), QStringLiteral("1")}});
        // Comes after the inserts, because a fill before them would miss the new rows. Name and
        // rights change together, so dm does not pair one user's name with another's lists.
        dm.glbKullaniciAdi = ad;
        dm.FillKartYetkiList(ad);
    }
};

} // namespace talvo::testing
