-- The user's shortcut panels on the main menu, their group titles and the catalogue the
-- shortcut editor offers.

-- One row per user and catalogue screen, written by the shortcut editor; the menu shows
-- the rows with aktif 1. baslikid: 0 for Panel1/Panel2, 1 for Panel3/Panel4, 2 for
-- Panel5/Panel6. menuid: the catalogue row of the screen, 0 when it has none.
CREATE TABLE kisayollar (
  kullaniciadi  VARCHAR(50) NOT NULL,
  formno        VARCHAR(10) NOT NULL,
  baslik        VARCHAR(50),
  panel         VARCHAR(10),
  aktif         INTEGER DEFAULT 0,
  ikon          VARCHAR(100),
  baslikid      INTEGER DEFAULT 0,
  menuid        INTEGER DEFAULT 0
);
CREATE INDEX ix_kisayollar_kullanici ON kisayollar (kullaniciadi, aktif);

-- The user's own names of the three group titles (id 0, 1, 2).
CREATE TABLE panelisimleri (
  kullaniciadi  VARCHAR(50) NOT NULL,
  id            INTEGER NOT NULL,
  isim          VARCHAR(50)
);
CREATE INDEX ix_panelisimleri_kullanici ON panelisimleri (kullaniciadi, id);

-- The shortcut catalogue: one row per screen number the menu runs, with the menu row of
-- its first entry. The program fills it from its menu table with the menu catalogue.
CREATE TABLE kisayolmenu (
  menuid  INTEGER NOT NULL,
  formno  INTEGER NOT NULL,
  text    VARCHAR(250),
  CONSTRAINT pk_kisayolmenu PRIMARY KEY (formno)
);
