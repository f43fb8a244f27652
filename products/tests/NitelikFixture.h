#pragma once
// The kind and attribute tests' start: a company copy opened by the data module, which the
// screens reach as Dm, scripted dialogs, and the few rows a case needs.
#include "core/tests/StockFixture.h"
#include "platform/Dialogs.h"
#include "products/NitelikOrtak.h"

#include <QDialog>
#include <functional>

namespace talvo::testing {

inline QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

class NitelikTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        if (HasFatalFailure())
            return;
        Dm = &dm;
        // a screen the tested one opens is only recorded, never shown
        nitelik::modalGoster = [this](QDialog* d) {
            acilan << d;
            if (acilinca)
                acilinca(d);
            return 0;
        };
    }
    void TearDown() override
    {
        nitelik::modalGoster = [](QDialog* d) { return d->exec(); };
        Dm = nullptr;
    }

    void cins(const QString& kod, const QString& unvan = {})
    {
        insert(QStringLiteral("sss_kr_cins"), {{QStringLiteral("cinskod"), kod}, {QStringLiteral("unvan"), unvan}});
    }
    void nitelik(const QString& cins, const QString& kod, int no)
    {
        insert(QStringLiteral("sss_kr_cinsnitelik"), {{QStringLiteral("cinskod"), cins},
                                                      {QStringLiteral("nitelikkod"), kod},
                                                      {QStringLiteral("unvan"), kod},
                                                      {QStringLiteral("nitelikno"), no}});
    }
    void stokKart(const QString& stok, const QString& cins, const QVariantMap& diger = {})
    {
        Satir s = diger;
        s.insert(QStringLiteral("stokkod"), stok);
        s.insert(QStringLiteral("cinskod"), cins);
        insert(QStringLiteral("sss_kr_stokkart"), s);
    }
    int say(const QString& sql, const QVariantMap& binds = {}) { return deger(sql, binds).toInt(); }
    // The first column of every row, as text.
    QStringList sutun(const QString& sql)
    {
        QStringList l;
        SqlQuery q = dm.DbBaglanti.query(sql);
        q.exec();
        while (q.next())
            l << q.value(0).toString();
        return l;
    }

    DialogScript script;
    QList<QDialog*> acilan;                    // screens opened modally, in order
    std::function<void(QDialog*)> acilinca;    // run on each while it is "shown"
};

} // namespace talvo::testing
