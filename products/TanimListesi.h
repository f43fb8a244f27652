#pragma once
// The season, category and theme lists: one screen, three tables. The model card opens
// them by their class names.
#include "core/IleriBildirimler.h"
#include "products/TanimListesiService.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

class TFTanimListesi : public TFBaseForm {
    Q_OBJECT
public:
    TFTanimListesi(TanimListesiService::Liste liste, QWidget* parent = nullptr);

    // Saves and closes; an empty grid writes nothing.
    void BtnKaydetClick();

    TanimListesiService::Liste liste() const { return m_liste; }
    GridView* dbgListe = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnCikis = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;

private:
    TanimListesiService::Liste m_liste;
};

class TFSezonTanim : public TFTanimListesi {
    Q_OBJECT
public:
    explicit TFSezonTanim(QWidget* parent = nullptr) : TFTanimListesi(TanimListesiService::Liste::Sezon, parent) {}
};

class TFKategoriTanim : public TFTanimListesi {
    Q_OBJECT
public:
    explicit TFKategoriTanim(QWidget* parent = nullptr)
        : TFTanimListesi(TanimListesiService::Liste::Kategori, parent) {}
};

class TFTemaTanim : public TFTanimListesi {
    Q_OBJECT
public:
    explicit TFTemaTanim(QWidget* parent = nullptr) : TFTanimListesi(TanimListesiService::Liste::Tema, parent) {}
};

} // namespace talvo
