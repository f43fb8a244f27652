#pragma once
// "Kullanıcı Tercihleri": the user's folders, price sources and lists, document and print
// choices, defaults and printers. The file Forms<user>.ini keeps them; "KAYDET" also puts
// them into the running session. Every key goes through the main menu's key table.
#include "core/IleriBildirimler.h"

#include <QDialog>
#include <QHash>
#include <QList>

namespace talvo {

class TFKullaniciTercihleri : public QDialog {
    Q_OBJECT
public:
    explicit TFKullaniciTercihleri(QWidget* parent = nullptr);

    QString oDil = QStringLiteral("TR");
    QTabWidget* cxPageControl1 = nullptr;
    QPushButton *cxButton1 = nullptr, *BtnCikis = nullptr;   // "KAYDET", "ÇIKIŞ"
    QComboBox *cbVarsayilanYazici = nullptr, *cbFaturaYazici = nullptr;

    // The control of a key of [KisiselTercihler] (price keys: the list field).
    QWidget* control(const QString& key) const { return m_controls.value(key); }
    // The stock-card field of a price key.
    QLineEdit* stockField(const QString& key) const { return m_stock.value(key); }
    QToolButton* lookupButton(const QString& key) const { return m_buttons.value(key); }

    void FormShow();
    void cxButton1Click();
    void SourceCloseUp();
    void DilCevir();
    void lookup(const QString& key);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    struct PriceGroup {
        QString sourceKey;
        QStringList listKeys, stockKeys;
    };
    QString text(const QString& key) const;
    void setText(const QString& key, const QString& value);
    // The value a key takes from the screen; false when the key is not written (a price key
    // of another source, or a value the user's card rights refuse).
    bool valueOf(const QString& key, QString* out) const;
    // Refused typed values, as the message to show; empty when all are allowed.
    QString refusals() const;
    bool refused(const QString& key) const;
    void writeFile();

    QHash<QString, QWidget*> m_controls;
    QHash<QString, QLineEdit*> m_stock;
    QHash<QString, QToolButton*> m_buttons;
    QList<PriceGroup> m_groups;
    bool m_shown = false;
    bool m_closed = false;
};

} // namespace talvo
