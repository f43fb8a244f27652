#pragma once
// The stock documents' part of the terminal's test installation: warehouses W1-W3, two
// stores, customer and supplier accounts, model KZK in RED and BLUE with sizes S, M, L (RED
// with an assortment, one card with a serial barcode, two BLUE cards sharing a card
// assortment code), today's user ayse with one store and mehmet, a plain user, with two.
#include "store_terminal/tests/TerminalFixture.h"

namespace kaspo::testing {

// card barcodes: "2000000000" + two digits by colour and size; BLUE L begins with 868
inline QString kartBarkodu(const char* renk, const char* beden)
{
    if (QLatin1String(renk) == QLatin1String("BLUE") && QLatin1String(beden) == QLatin1String("L"))
        return QStringLiteral("8680000000017");
    const int r = QLatin1String(renk) == QLatin1String("RED") ? 1 : 2;
    const int b = QLatin1String(beden) == QLatin1String("S") ? 1 : QLatin1String(beden) == QLatin1String("M") ? 2 : 3;
    return QStringLiteral("20000000%1%2").arg(r).arg(b).leftJustified(12, QLatin1Char('0'));
}

inline QString kartKodu(const char* renk, const char* beden)
{
    return QStringLiteral("KZK-%1-%2").arg(QLatin1String(renk), QLatin1String(beden));
}

inline const QString kAsortiBarkodu = QStringLiteral("600000000001");   // RED: S 2, M 0, L 1
inline const QString kSeriBarkodu = QStringLiteral("500000000001");     // RED M: pattern of 3 + 5
inline const QString kKartAsortisi = QStringLiteral("AS100");           // BLUE S and BLUE M

inline void belgeVerisiEkle(TerminalKurulumu& k)
{
    const auto yaz = [&](const char* sql, const QVariantMap& b = {}) { k.calistir(QString::fromUtf8(sql), b); };
    for (const auto& [d, ad] : {std::pair{"W1", "Merkez Depo"}, std::pair{"W2", "Mağaza Depo"}, std::pair{"W3", "Yedek Depo"}})
        yaz("insert into sss_kr_depo (depokod, unvan, flgaktif) values (:d, :a, 1)",
            {{QStringLiteral("d"), QLatin1String(d)}, {QStringLiteral("a"), QString::fromUtf8(ad)}});
    yaz("insert into sss_kr_magaza (magazakod, unvan) values ('MG1', 'Kadıköy')");
    yaz("insert into sss_kr_magaza (magazakod, unvan) values ('MG2', 'Beşiktaş')");
    yaz("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('ayse', 'MG1')");
    yaz("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('mehmet', 'MG1')");
    yaz("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('mehmet', 'MG2')");
    yaz("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, aktif) values ('120', '0001', 'Moda Ltd', 'EUR', 1)");
    yaz("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, aktif) values ('120', '0002', 'Kapalı Müşteri', 'GBP', 0)");
    yaz("insert into om_kr_mskart (kebir, kartno, unvan, aktif) values ('320', '0001', 'Tedarik AŞ', 1)");
    for (const char* renk : {"RED", "BLUE"})
        for (const char* beden : {"S", "M", "L"})
            yaz("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, nitelikveri1, nitelikveri2, seriadet, aktif, "
                "asortibarkod) values (:k, 'KZK', :u, :b, :r, :s, 1, 1, :a)",
                {{QStringLiteral("k"), kartKodu(renk, beden)},
                 {QStringLiteral("u"), QStringLiteral("Kazak %1 %2").arg(QLatin1String(renk), QLatin1String(beden))},
                 {QStringLiteral("b"), kartBarkodu(renk, beden)},
                 {QStringLiteral("r"), QLatin1String(renk)},
                 {QStringLiteral("s"), QLatin1String(beden)},
                 {QStringLiteral("a"), QLatin1String(renk) == QLatin1String("BLUE") && QLatin1String(beden) != QLatin1String("L")
                                           ? QVariant(kKartAsortisi)
                                           : QVariant(QMetaType(QMetaType::QString))}});
    yaz("insert into sss_kr_stokasorti (modelkod, renk, asortikod, asortibarkod) values ('KZK', 'RED', 'K1', :b)",
        {{QStringLiteral("b"), kAsortiBarkodu}});
    for (const auto& [kalip, beden, adet] : {std::tuple{"K1", "S", 2}, std::tuple{"K1", "M", 0}, std::tuple{"K1", "L", 1},
                                              std::tuple{"SR8", "S", 3}, std::tuple{"SR8", "M", 5}})
        yaz("insert into sss_kr_asortibarkodveri (kalipkod, beden, adet) values (:k, :b, :a)",
            {{QStringLiteral("k"), QLatin1String(kalip)}, {QStringLiteral("b"), QLatin1String(beden)}, {QStringLiteral("a"), adet}});
    yaz("insert into sss_kr_seribarkod (modelkod, stokkod, seri, barkod) values ('KZK', 'KZK-RED-M', 'SR8', :b)",
        {{QStringLiteral("b"), kSeriBarkodu}});
    yaz("insert into om_kr_musteritemsilci (unvan) values ('Ali Temsilci')");
    // the users' rights on the despatch: ayse may add and change, mehmet (a plain user) only add
    yaz("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, duzeltme) values ('ayse', 152400, '1', '1', '1')");
    yaz("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, duzeltme) values ('mehmet', 152400, '1', '1', '0')");
}

} // namespace kaspo::testing
