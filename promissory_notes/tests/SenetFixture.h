#pragma once
// The cheque documents' company with the note portfolio roots, a note portfolio and an
// own-note account, and the note counters.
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
        sayac("SenetBordroNo", 300);
        sayac("M_SenetBelgeNo", 60);
        sayac("K_SenetBelgeNo", 17);
        sayac("OnMhsFis", 40);
        sayac("CariHareket", 900);
    }
};

} // namespace talvo::testing
