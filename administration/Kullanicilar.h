/*
 * Holds the screen's widgets, its mode-dependent handlers and the seven in-memory rights tables
 * that pass between the tabs and KullanicilarService. The handlers share glbDurum from the base
 * form, the tables and AutoEdit. A record is loaded by KayitOku, changed in the tables and written
 * by BtnKaydetClick.
 */
#pragma once
// The users screen "KULLANICILAR": user accounts, their full-right flags and discount
// limit, and their rights on every screen, grouped on seven tabs.
#include "administration/KullanicilarService.h"
#include "shell/BaseHareket.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <memory>

namespace talvo {

class CheckTableModel;

class TFrmKullanicilar : public TFBaseHareket {
    Q_OBJECT
public:
    explicit TFrmKullanicilar(QWidget* parent = nullptr);
    ~TFrmKullanicilar() override;

    void KayitOku(const QString& KullaniciAdi);

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnCikisClick();
    void EdtKullaniciExit();
    void EdtKullaniciPropertiesButtonClick();
    void cxButton1Click();
    void BtnYetkiAktarClick();
    // The second half of "Yetki Aktar": the picked user's rights onto the tabs.
    void yetkiAktar(const QString& kaynak);
    void chbTumClick(QCheckBox* box, const QString& alan);
    void BtnOzelYetkiClick();
    // The values are passed as numbers to and from the navigation, so their order must stay.
    enum class Kayit { Ilk, Onceki, Sonraki, Son };
    void kayitGit(Kayit k);

    MemTable* tablo(int i) const { return m_tablolar[static_cast<std::size_t>(i)]; }
    CheckTableModel* model(int i) const { return m_modeller[static_cast<std::size_t>(i)]; }
    YetkiTablolari tablolar() const { return m_tablolar; }
    // True while code fills the tables; set it through yazarken, which restores it on an exception
    // too.
    bool AutoEdit = false;

    QTabWidget *cxPageControl1 = nullptr, *cxPageControl2 = nullptr;
    QLineEdit *EdtKullanici = nullptr, *EdtParola = nullptr, *EdtIskonto = nullptr;
    QPlainTextEdit* edtAciklama = nullptr;
    QPushButton *BtnKullaniciAra = nullptr, *cxButton1 = nullptr, *BtnYetkiAktar = nullptr, *BtnOzelYetki = nullptr;
    QCheckBox *chbTumEkle = nullptr, *chbTumSil = nullptr, *chbTumDegistir = nullptr;
    std::array<QCheckBox*, 10> bayrakKutulari{};

protected:
    void FormClose() override;

private:
    KullaniciKaydi kayit() const;
    void tablolariBosalt();
    void yazarken(const std::function<void()>& fn);
    // Owns the tables; m_tablolar below holds plain pointers to the same objects, in tab order.
    std::vector<std::unique_ptr<MemTable>> m_sahip;
    YetkiTablolari m_tablolar{};
    // One model for each table, at the same index.
    std::array<CheckTableModel*, 7> m_modeller{};
};

} // namespace talvo
