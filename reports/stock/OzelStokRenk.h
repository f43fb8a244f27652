#pragma once
// The colour windows of the model analysis: one model's station work (TFOzelStokIstasyonRenk)
// and raw-material entries (TFOzelStokHamMaddeRenk) by stock code, borderless and modal. The
// analysis opens them through the commands "OzelStokIstasyonRenkAc" and
// "OzelStokHamMaddeRenkAc" with CinsKod, ModelKod, IstasyonKod and FasoncuKod.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFOzelStokRenkPenceresi : public TFBaseForm {
    Q_OBJECT
public:
    QString CinsKod, ModelKod, IstasyonKod, FasoncuKod;
    MemTable mt;
    GridView* dbgTV = nullptr;
    QPushButton* BtnCikis = nullptr;

protected:
    TFOzelStokRenkPenceresi(QWidget* parent, const char* ad, const QString& baslik, const QSize& boyut,
                            const QString& ilkSutun);
    void FormShow() override;
    virtual void oku() = 0;
};

class TFOzelStokIstasyonRenk : public TFOzelStokRenkPenceresi {
    Q_OBJECT
public:
    explicit TFOzelStokIstasyonRenk(QWidget* parent = nullptr);

protected:
    void oku() override;
};

class TFOzelStokHamMaddeRenk : public TFOzelStokRenkPenceresi {
    Q_OBJECT
public:
    explicit TFOzelStokHamMaddeRenk(QWidget* parent = nullptr);

protected:
    void oku() override;
};

// Registers the two openers.
void registerOzelStokRenkAcicilari();

} // namespace talvo
