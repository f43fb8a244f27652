#pragma once
// The part both request screens share: the two dates with "Göster", the grid over the
// memory table of requests, its remembered layout, and row clicks told apart from the
// grid's own moves while it is filled.
#include "core/IleriBildirimler.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QObject>
#include <QPushButton>
#include <functional>
#include <memory>

namespace talvo {

class IstekListesi : public QObject {
    Q_OBJECT
public:
    // `duzen`: the grid layout's name in the user's grid file.
    IstekListesi(QWidget* form, const QString& duzen, bool kullaniciIle);
    ~IstekListesi() override;

    QHBoxLayout* tarihSatiri = nullptr;   // "Tarih", the two dates, "Göster"
    QDateEdit *dtTarih1 = nullptr, *dtTarih2 = nullptr;
    QPushButton* BtnGoster = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt() const { return m_mt.get(); }

    // A row the user clicked (not one the filling made current).
    std::function<void(int row)> tiklandi;

    // On show: the remembered layout, today as both dates.
    void ac();
    // On close: the layout remembered.
    void kapat();
    // The requests between the dates: one user's, or (empty) everybody's.
    void listele(const QString& kullanici);

private:
    QWidget* m_form;
    QString m_duzen;
    std::unique_ptr<MemTable> m_mt;
    bool m_listeleniyor = false;
};

} // namespace talvo
