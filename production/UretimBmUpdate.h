#pragma once
// "Üretim Emri Bm Update" and "UMG BM Update": rebuild the finished quantities of the
// production order lines or the station lines, listing the lines updated.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <functional>

namespace talvo {

class UretimBmService;

class TFUretimBmTaban : public TFBaseForm {
    Q_OBJECT
public:
    QListWidget* lbGuncelle = nullptr;
    QProgressBar* pg = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;
    void BtnTamamClick();

protected:
    using Calistir = std::function<QStringList(UretimBmService&, const std::function<bool(int, int)>&)>;
    TFUretimBmTaban(const QString& ad, const QString& baslik, const QString& hataMetni, Calistir calistir,
                    QWidget* parent);

private:
    QString m_hataMetni;
    Calistir m_calistir;
};

class TFUeBmUpdate : public TFUretimBmTaban {
    Q_OBJECT
public:
    explicit TFUeBmUpdate(QWidget* parent = nullptr);
};

class TFUretimBMUpdate : public TFUretimBmTaban {
    Q_OBJECT
public:
    explicit TFUretimBMUpdate(QWidget* parent = nullptr);
};

} // namespace talvo
