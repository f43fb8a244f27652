/*
 * Tests subcontractor cost lists through the service and through the printing screen. SetUp writes
 * a small set of movements in two currencies, and both tests count what is left after filtering.
 * The service test fills a MemTable and sums it per currency; the screen test catches the preview
 * dialog and reads the row count of its report dataset.
 */
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "production/FasoncuMaliyet.h"
#include "production/tests/UretimTestOrtami.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class FasoncuMaliyetTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('M1', 'M1', 'TRIKO')");
        // M10 begins with M1 as well, so a filter on the model prefix M1 must return both.
        exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('M10', 'M10', 'TRIKO')");
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) values ('M1-S', 'M1', 'M1 S', 'TRIKO')");
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) values ('M10-S', 'M10', 'M10 S', 'TRIKO')");
        hareket(70, "F1", 0);
        satir(70, 1, "M1-S", "M1", 10, 5, "TL");
        satir(70, 2, "M10-S", "M10", 4, 2, "USD");
        hareket(71, "F2", 1);   // deleted
        satir(71, 1, "M1-S", "M1", 100, 1, "TL");
        hareket(72, "F2", 0);
        // The empty currency is reported as TL, so F2 alone totals 0,00 TL.
        satir(72, 1, "M-KIR-S", "M", 3, 0, "");   // no price: 0
    }
    void hareket(int no, const char* fasoncu, int silindi)
    {
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) values (:n, "
             "'2026-03-02', 'DIKIM', :f, :s)",
             {{"n", no}, {"f", fasoncu}, {"s", silindi}});
    }
    void satir(int no, int sira, const char* stok, const char* model, double bm, double bf, const char* pb)
    {
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, birimfiyat, "
             "parabirimi) values (:n, :s, :k, :m, :q, :q, :bf, :pb)",
             {{"n", no}, {"s", sira}, {"k", stok}, {"m", model}, {"q", bm}, {"bf", bf}, {"pb", pb}});
    }
};

TEST_F(FasoncuMaliyetTest, ParaBirimiBasinaToplamVeFiltreler)
{
    MemTable mt;
    for (const QString& f : FasoncuMaliyetService::alanlar())
        mt.addField(f, QMetaType(QMetaType::QVariant));
    FasoncuMaliyetService sv(*dm);
    struct Durum {
        FasoncuMaliyetFiltresi f;
        int satir;
        const char* toplam;
    };
    FasoncuMaliyetFiltresi model;
    model.modelOnEk = QStringLiteral("M1");
    FasoncuMaliyetFiltresi fason;
    fason.fasoncu = QStringLiteral("F2");
    FasoncuMaliyetFiltresi tirnak;
    // The quotes have to be compared as part of the stock code; read as SQL, the or would match
    // lines instead of none.
    tirnak.stok = QStringLiteral("M1-S' or '1'='1");
    const QList<Durum> durumlar{{{}, 3, "50,00 TL  8,00 USD"},
                                {model, 2, "50,00 TL  8,00 USD"},   // M1 and M10
                                {fason, 1, "0,00 TL"},
                                {tirnak, 0, ""}};
    for (const Durum& d : durumlar) {
        // mt is reused across the cases, so the falling counts 3, 2, 1, 0 also show that hazirla
        // replaces earlier rows.
        sv.hazirla(d.f, mt);
        EXPECT_EQ(mt.rowCount(), d.satir);
        EXPECT_EQ(FasoncuMaliyetService::toplamlar(mt), QString::fromUtf8(d.toplam));
    }
}

TEST_F(FasoncuMaliyetTest, EkranOnizler)
{
    DialogScript d;
    TFrmFasoncuMaliyet f;
    f.show();
    EXPECT_FALSE(f.EdtFasoncu->isEnabled());
    f.ChbFasoncu->setChecked(true);
    EXPECT_TRUE(f.EdtFasoncu->isEnabled());
    f.EdtFasoncu->setText(QStringLiteral("F1"));
    // Starts at -1 so that a preview that never opened differs from an empty one.
    int satirlar = -1;
    TFrmFasoncuMaliyet::onizlemeGoster = [&](QDialog& o) {
        satirlar = static_cast<TFOnizleme&>(o).frxReport1.dataset(QStringLiteral("DtFasoncuMaliyet"))->rowCount();
    };
    f.BtnYazdirClick();
    // The hook is static and captures a local by reference, so it must be cleared before this test
    // returns.
    TFrmFasoncuMaliyet::onizlemeGoster = nullptr;
    EXPECT_EQ(satirlar, 2);
}

} // namespace
