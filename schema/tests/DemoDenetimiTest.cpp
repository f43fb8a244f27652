// The demo build's check names what a demo would miss: an account a setting names that the
// chart lacks (or holds only as a group), a root its lookups would offer nothing under, a kind
// without attributes or an attribute without values.
#include "platform/testing/TestDb.h"
#include "schema/DemoDenetimi.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::CompanyDbTest;

class DemoDenetimiTest : public CompanyDbTest {};

TEST_F(DemoDenetimiTest, NamesEveryMissingAccountRootAndAttribute)
{
    // the template's own routing names accounts of no chart yet
    db->exec(QStringLiteral("delete from om_pr_rooter"));
    db->exec(QStringLiteral("delete from om_pr_kdvrooter"));
    db->exec(QStringLiteral("insert into om_pr_rooter (nitelik, veri) values ('ALIS', '153,157')"));
    db->exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) values "
                            "('153.01', 'GRUP', 2, 0, 1)"));
    db->exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) values "
                            "('157.01.00001', 'DIGER', 3, 1, 1)"));
    db->exec(QStringLiteral("insert into sss_kr_cins (cinskod, defaultalishesapno, defaultsatishesapno) "
                            "values ('TRIKO', '153.01', '   .  .     ')"));
    db->exec(QStringLiteral("insert into sss_kr_cins (cinskod) values ('ETEK')"));
    db->exec(QStringLiteral("insert into sss_kr_cinsnitelik (cinskod, nitelikkod, nitelikno) values ('ETEK', 'BEDEN', 1)"));
    EXPECT_EQ(demoEksikleri(*db).join(u'|'),
              QStringLiteral("cins varsayılan hesabı: 153.01|ALIS kök hesabı: 153 altında hesap yok|"
                             "TRIKO cinsi: nitelik yok|ETEK / BEDEN: nitelik değeri yok"))
        << "a group is no account to post to; the empty mask names none; 157 has its account";

    db->exec(QStringLiteral("update om_kr_hesapplani set flgalt = 1 where hesapno = '153.01'"));
    db->exec(QStringLiteral("insert into sss_kr_cinsnitelik (cinskod, nitelikkod, nitelikno) values ('TRIKO', 'RENK', 1)"));
    for (const char* c : {"TRIKO", "ETEK"})
        db->exec(QStringLiteral("insert into sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, numara) "
                                "select cinskod, nitelikkod, 'X', 1 from sss_kr_cinsnitelik where cinskod = :c"),
                 {{QStringLiteral("c"), QLatin1String(c)}});
    EXPECT_EQ(demoEksikleri(*db).join(u'|'), QString());
}
