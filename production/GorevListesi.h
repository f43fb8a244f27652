#pragma once
// "Görev Listesi": the logged-in user's production tasks; completing ticked tasks, the materials
// of a task with its model's picture, and a reservation or purchase order from ticked materials.
#include "core/IleriBildirimler.h"
#include "purchasing/AraOK.h"
#include "production/GorevListesiService.h"
#include "shell/BaseForm.h"

#include <functional>
#include <memory>
#include <optional>

namespace talvo {

class TFGorevListesi : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFGorevListesi(QWidget* parent = nullptr);
    ~TFGorevListesi() override;

    QRadioButton *RbAktif = nullptr, *RbPasif = nullptr, *RbTum = nullptr;
    QPushButton *BtnGorevTamamla = nullptr, *BtnRezerv = nullptr, *BtnSiparis = nullptr, *BtnAnaListe = nullptr,
                *BtnDetayListe = nullptr;
    QLabel* imgResim = nullptr;
    GridView *dbg = nullptr, *dbg1 = nullptr;
    MemTable *mt = nullptr, *mtDetay = nullptr;

    void Listele();
    void BtnGorevTamamlaClick();
    void dbgCellDblClick(int row);
    void BtnRezervClick();
    void BtnSiparisClick();
    void BtnAnaListeClick();
    void BtnDetayListeClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // The material rows; a "Deger" that is not a number says so and gives nothing.
    std::optional<QList<GorevMalzemesi>> isaretliMalzemeler() const;
    std::optional<ListeGorevi> m_gosterilen;   // the task whose materials are shown
    QList<ListeGorevi> m_gorevler;
    std::unique_ptr<MemTable> m_mt, m_mtDetay;
};

} // namespace talvo
