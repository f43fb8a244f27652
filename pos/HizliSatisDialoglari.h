#pragma once
// The five touch dialogs both tills share: amount keypad, payment type, installment count,
// receipt date and POS bank. Each is shown by its caller and gives its result back only on
// OK or Enter; the ones that change the receipt write into the till's interface.
#include "core/IleriBildirimler.h"
#include "pos/HizliSatisPenceresi.h"

#include <optional>

namespace talvo {

// The keypad's twelve keys, named like the till's own keypad.
class DokunmatikTuslar {
public:
    void tuslariKur(QDialog* d, QLineEdit* alan, bool sifirSilinir);
    QPushButton* BtnGiris = nullptr;
    QPushButton* BtnSilme = nullptr;
};

class TFHizliSatisTutar : public HizliSatisPenceresi, public DokunmatikTuslar {
    Q_OBJECT
public:
    explicit TFHizliSatisTutar(double onDeger, QWidget* parent = nullptr);
    QLineEdit* EdtTutar = nullptr;
    // Reads the amount in the house format; an unreadable text is refused and the keypad
    // stays open.
    void Onayla();
    std::optional<double> sonuc;
    // Shows the keypad preset with `onDeger`; the amount confirmed, nullopt when closed.
    static std::optional<double> sor(double onDeger, QWidget* parent = nullptr);

protected:
    void gosterildi() override;
};

class TFHizliSatisOdemeTuru : public HizliSatisPenceresi {
    Q_OBJECT
public:
    TFHizliSatisOdemeTuru(HizliSatisArayuz* hedef, QWidget* parent = nullptr);
    QListWidget* LstOdemeTuru = nullptr;
    QPushButton* BtnTamam = nullptr;
    void BtnTamamClick();
    // Shows the dialog; true when a plan was chosen.
    static bool sor(HizliSatisArayuz* hedef, QWidget* parent = nullptr);
};

class TFHizliSatisTaksit : public HizliSatisPenceresi, public DokunmatikTuslar {
    Q_OBJECT
public:
    TFHizliSatisTaksit(HizliSatisArayuz* hedef, QWidget* parent = nullptr);
    QLineEdit* EdtTaksit = nullptr;
    // A text that is not a whole number throws (the standard error); the dialog stays open.
    void Onayla();
    static bool sor(HizliSatisArayuz* hedef, QWidget* parent = nullptr);

protected:
    void gosterildi() override;
};

class TFHizliSatisTarihUpd : public HizliSatisPenceresi {
    Q_OBJECT
public:
    TFHizliSatisTarihUpd(HizliSatisArayuz* hedef, QWidget* parent = nullptr);
    QDateEdit* DTarih = nullptr;
    QPushButton* BtnTamam = nullptr;
    void BtnTamamClick();
    static bool sor(HizliSatisArayuz* hedef, QWidget* parent = nullptr);
};

class TFHizliSatisBanka : public HizliSatisPenceresi {
    Q_OBJECT
public:
    TFHizliSatisBanka(HizliSatisArayuz* hedef, QWidget* parent = nullptr);
    QListWidget* LstBanka = nullptr;
    QPushButton* BtnTamam = nullptr;
    std::optional<int> sonuc;
    void BtnTamamClick();
    // The index of the device picked; nullopt when closed without OK.
    static std::optional<int> sor(HizliSatisArayuz* hedef, QWidget* parent = nullptr);

protected:
    void gosterildi() override;
};

} // namespace talvo
