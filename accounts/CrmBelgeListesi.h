#pragma once
// The account's offers and orders, read only: per document and currency, with footer sums.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

class TFCrmCariBelgeListesi : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString Kebir MEMBER Kebir)
    Q_PROPERTY(QString KartNo MEMBER KartNo)
public:
    TFCrmCariBelgeListesi(const QString& tur, const QString& baslik, QWidget* parent);

    QString Kebir, KartNo;
    QString Unvan;   // the account code the list is read for
    MemTable mt;
    GridView* dbgTV = nullptr;
    QPushButton* BtnCikis = nullptr;

protected:
    void FormShow() override;

private:
    QString m_tur;
};

class TFCrmCariTeklifler : public TFCrmCariBelgeListesi {
    Q_OBJECT
public:
    explicit TFCrmCariTeklifler(QWidget* parent = nullptr)
        : TFCrmCariBelgeListesi(QStringLiteral("Teklif"), QStringLiteral("Teklifler"), parent) {}
};

class TFCrmCariSiparis : public TFCrmCariBelgeListesi {
    Q_OBJECT
public:
    explicit TFCrmCariSiparis(QWidget* parent = nullptr)
        : TFCrmCariBelgeListesi(QStringLiteral("Siparis"), QStringLiteral("Siparişler"), parent) {}
};

} // namespace talvo
