#pragma once
// The two choice lists of the personnel card: card types and job titles, "Kod" and "Unvan"
// edited in place, "TAMAM" replacing the table in one transaction.
#include "administration/PersonelService.h"
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFPersonelSecenek : public TFBaseRaporDialog {
    Q_OBJECT
public:
    TFPersonelSecenek(QWidget* parent, PersonelService::Secenek secenek, const QString& ad, const QString& baslik);
    ~TFPersonelSecenek() override;

    MemTable mt;   // Kod, Unvan
    GridView* dbg = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnExit = nullptr;

    void BtnTamamClick();
    void BtnExitClick();

protected:
    void FormShow() override;

private:
    PersonelService::Secenek m_secenek;
};

class TFPersonelKartTipi : public TFPersonelSecenek {
    Q_OBJECT
public:
    explicit TFPersonelKartTipi(QWidget* parent = nullptr);
};

class TFPersonelGorev : public TFPersonelSecenek {
    Q_OBJECT
public:
    explicit TFPersonelGorev(QWidget* parent = nullptr);
};

} // namespace talvo
