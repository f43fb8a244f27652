#pragma once
// "Güncelleme": runs the change script of the open company database on another company
// database and records how far that one has come.
#include "administration/GuncellemeService.h"
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class TFGuncelleme : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFGuncelleme(QWidget* parent = nullptr);
    ~TFGuncelleme() override;

    // Disconnects the target and refills the list: an empty entry first, then every target.
    void CbFirmaGuncelle();
    // The target of the list's current entry: its point, its connection, its pending rows.
    void cbFirmalarPropertiesCloseUp();
    void BtnGuncelleClick();
    void BtnFirmaEkleClick();

    QComboBox* cbFirmalar = nullptr;
    QLabel* LblUpdTarih = nullptr;
    GridView* dbgTV = nullptr;
    GridView* dbgTvUpd = nullptr;
    QPushButton* BtnGuncelle = nullptr;
    QPushButton* BtnFirmaEkle = nullptr;
    std::unique_ptr<MemTable> bekleyen, mt;
    std::unique_ptr<DbConnection> DbWrite;   // the target's own connection
    GuncellemeHedefi hedef;
    // Progress and cancel of a run; the screen sets a dialog, tests may replace it.
    GuncellemeService::Ilerleme ilerleme;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void hedefiBirak();
};

} // namespace talvo
