#pragma once
// The kinds screen: kinds, their attributes, their production stations and their special
// codes, one page each. Each page edits a memory table; a page's save button writes it,
// deleting a row deletes at once.
#include "core/IleriBildirimler.h"
#include "products/NitelikOrtak.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <memory>

namespace talvo {

class TFrmNitelikTanimlamaYeni : public SadeForm {
    Q_OBJECT
public:
    explicit TFrmNitelikTanimlamaYeni(QWidget* parent = nullptr);
    ~TFrmNitelikTanimlamaYeni() override;

    // Reloads the page shown; unsaved edits of the grids go.
    void NitelikpageChange(int index);
    void BtnCinsEkleClick();
    void BtnNitelikEkleClick();
    void cxButton1Click();   // stations
    void OkButtonEkleClick();

    // Deleting a grid row: guard, question, delete. True when the row went.
    bool CinsSil(int row);
    bool NitelikSil(int row);
    bool IstasyonSil(int row);

    // Double-clicks: kind properties, attribute values.
    void CinsAyrintiAc(int row);
    void NitelikVerileriAc(int row);

    void CbCinsPropertiesChange();
    void cxComboBox5PropertiesChange();
    // The ellipsis of heading edit n (1..5): the values of special code n.
    void EdtKodButtonClick(int n);

    bool nitelikDegisti() const { return m_nitelikDegisti; }

    QTabWidget* Nitelikpage = nullptr;
    GridView *dbgCins = nullptr, *dbgNitelik = nullptr, *dbgIstasyon = nullptr;
    QPushButton *BtnCinsEkle = nullptr, *BtnNitelikEkle = nullptr, *cxButton1 = nullptr, *OkButtonEkle = nullptr;
    std::array<QPushButton*, 4> BtnCikis{};
    QComboBox *CbCins = nullptr, *cxComboBox5 = nullptr;
    std::array<QLineEdit*, 5> EdtKod{};
    std::array<QLabel*, 5> LblKod{};
    MemTable *mtcins = nullptr, *mtNitelik = nullptr, *mtIstasyon = nullptr;

protected:
    void FormShow() override;
    void done(int r) override;

private:
    struct Sutun {
        const char* ad;     // after the grid's name
        const char* alan;
        QString baslik;
        int genislik;
    };
    // A page of a grid over `mt` with a save button and the page's exit button.
    QWidget* izgaraSayfasi(GridView*& grid, const QString& name, MemTable* mt, const QList<Sutun>& sutunlar,
                           QPushButton*& kaydet, const char* kaydetAdi, const QString& kaydetBaslik, int sayfa);
    QWidget* cinsSayfasi();
    QWidget* nitelikSayfasi();
    QWidget* istasyonSayfasi();
    QWidget* ozelKodSayfasi();
    QPushButton* cikisDugmesi(QWidget* page, int i);
    void basliklariGoster(int sayi);
    bool m_yukleniyor = false;
    bool m_nitelikDegisti = false;
};

} // namespace talvo
