#pragma once
// The cheque documents' company with the note portfolio roots, note portfolios, an own-note
// account, a customer M0007 (TL) and a supplier S0020 (EUR), and the note counters.
#include "cheques/tests/CekFixture.h"

#include <ostream>

// readable failures of text comparisons
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace talvo::testing {

class SenetFixture : public CekFixture {
protected:
    void SetUp() override
    {
        CekFixture::SetUp();
        dm->SenetDuzPortfoy = QStringLiteral("121.01");
        dm->SenetKaynak = QStringLiteral("321.01");
        for (const auto& [no, unvan] : {std::pair{"121.01.00002", "SENET PORTFÖYÜ"}, {"121.01.00003", "SENET ŞUBE"},
                                        {"321.01.00001", "BORÇ SENETLERİ"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
                 {{"h", no}, {"u", QString::fromUtf8(unvan)}});
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('120.01.00007', 'ÖZGÜR GİYİM TİCARET', 1, 1)");
        kart("120", "0007", "120.01.00007", "TL", "ÖZGÜR GİYİM");
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('320.01.00020', 'DOKUMA SANAYİ', 1, 1)");
        kart("320", "0020", "320.01.00020", "EUR", "DOKUMA");
        sayac("SenetBordroNo", 300);
        sayac("M_SenetBelgeNo", 60);
        sayac("K_SenetBelgeNo", 17);
        sayac("OnMhsFis", 40);
        sayac("CariHareket", 900);
    }
};

} // namespace talvo::testing
