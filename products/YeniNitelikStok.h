#pragma once
// "Yeni Nitelik Stok Tanımlama": the attribute-stock wizard. The user ticks values of the
// model's kind's attributes; "Oluştur" makes a stock card for every new combination with
// its code, name and barcode, writes the accounts and prices back to the model and brings
// every stock card of the model in line with it, all in one save. The stock codes the model
// already has are listed and, without movements, deleted on a double-click.
#include "products/NitelikOrtak.h"
#include "products/YeniNitelikStokService.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVariantMap>
#include <array>
#include <functional>

namespace talvo {

class TFrmYeniRenkStok : public SadeForm {
    Q_OBJECT
public:
    explicit TFrmYeniRenkStok(QWidget* parent = nullptr);

    // What the opener hands over (the model card's or the stored model's snapshot).
    NitelikStokGirdisi Girdi;

    // The registry's factory: from a model card parent, that card's snapshot.
    static TFrmYeniRenkStok* olustur(QWidget* parent);
    // Shows the wizard modally over a snapshot; true after a committed run.
    static bool ac(const NitelikStokGirdisi& girdi, QWidget* parent = nullptr);
    // The bulk barcode screen's opening: the stored model `ModelKod`; non-empty
    // `DefaultSatisHesapNo`, `DefaultSatisIskontoHesapNo`, `DefaultAlisHesapNo` and
    // `DefaultAlisIskontoHesapNo` stand for the model's accounts.
    static bool kayittanAc(const QVariantMap& args, QWidget* parent = nullptr);

    void cxButton1Click();   // "Oluştur"
    void cxButton2Click();   // "Çıkış"
    QString StoktaVar(const QString& StokAdi);
    void LbStoklarDblClick();
    // Leaving an account edit: its title (edits by NitelikStokGirdisi::Hesap).
    void HesapExit(int rol);
    // The ellipsis of an account edit: the lookup over the role's posting accounts.
    void HesapAra(int rol);

    // True once a run committed (what the opener reads back as TDm::AraOk).
    bool tamamlandi() const { return m_tamam; }

    std::array<QLabel*, 5> LbNtlk{};
    std::array<QListWidget*, 5> ClbNtlk{};
    QListWidget* LbStoklar = nullptr;
    std::array<QLineEdit*, 4> EdtHesap{};    // by NitelikStokGirdisi::Hesap
    std::array<QLabel*, 4> LbHesapUnvan{};
    QLineEdit *EdtSatisHesapNo = nullptr, *EdtSatisIskontoHesapNo = nullptr, *EdtAlisHesapNo = nullptr,
              *EdtAlisIskontoHesapNo = nullptr;
    std::array<QLineEdit*, 5> EdtAlisFiyat{}, EdtSatisFiyat{}, EdtTaksitFiyat{};
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr, *BtnIptal = nullptr;
    QProgressBar* pgBar = nullptr;

    // Called after each step of a run (tests press cancel or read the other connection here).
    std::function<void(int yapilan)> onAdim;

protected:
    void FormShow() override;
    void done(int r) override;

private:
    void stoklariDoldur();
    int m_gosterilen = 0;   // attribute columns shown
    bool m_tamam = false;
    bool m_iptal = false;
    bool m_calisiyor = false;   // inside a run's save
};

} // namespace talvo
