-- The card columns the code-name caches and single-row readers of the data module read.
-- Only what is missing is made: the screens that own these cards may have made their
-- tables already, and add their other columns in their own scripts.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  -- Warehouses.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DEPO')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_depo (
      depokod  VARCHAR(50) NOT NULL,
      unvan    VARCHAR(200),
      CONSTRAINT pk_sss_kr_depo PRIMARY KEY (depokod))';

  -- Subcontractors.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_PAKETCI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_paketci (
      paketcikod  VARCHAR(50) NOT NULL,
      unvan       VARCHAR(200),
      CONSTRAINT pk_sss_kr_paketci PRIMARY KEY (paketcikod))';

  -- Banks and their branches.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_KR_BANKALAR')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_kr_bankalar (
      bankano  VARCHAR(50) NOT NULL,
      unvan    VARCHAR(200),
      CONSTRAINT pk_om_kr_bankalar PRIMARY KEY (bankano))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_KR_SUBELER')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_kr_subeler (
      bankano  VARCHAR(50) NOT NULL,
      subeno   VARCHAR(50) NOT NULL,
      unvan    VARCHAR(200),
      CONSTRAINT pk_om_kr_subeler PRIMARY KEY (bankano, subeno))';

  -- Kinds: the flags are 1 when the kind may be bought, sold, produced.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_CINS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_cins (
      cinskod           VARCHAR(50) NOT NULL,
      unvan             VARCHAR(200),
      flg_alinabilir    INTEGER DEFAULT 0,
      flg_satilabilir   INTEGER DEFAULT 0,
      flg_uretilebilir  INTEGER DEFAULT 0,
      CONSTRAINT pk_sss_kr_cins PRIMARY KEY (cinskod))';

  -- Quality criteria of a kind.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_CINSKALITE')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_cinskalite (
      cinskod        VARCHAR(50)  NOT NULL,
      unsur          VARCHAR(100) NOT NULL,
      default_deger  INTEGER DEFAULT 0,
      birim          VARCHAR(20),
      zorunlu        INTEGER DEFAULT 0,
      default_min    INTEGER DEFAULT 0,
      default_max    INTEGER DEFAULT 0,
      CONSTRAINT pk_sss_kr_cinskalite PRIMARY KEY (cinskod, unsur))';

  -- Sample cards (models before they are made).
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_NUMUNEKART')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_numunekart (
      modelkod  VARCHAR(50) NOT NULL,
      unvan     VARCHAR(200),
      resim     VARCHAR(255),
      CONSTRAINT pk_sss_kr_numunekart PRIMARY KEY (modelkod))';

  -- Stores.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_MAGAZA')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_magaza (
      magazakod  VARCHAR(50) NOT NULL,
      unvan      VARCHAR(200),
      CONSTRAINT pk_sss_kr_magaza PRIMARY KEY (magazakod))';
END^

-- Model and stock cards exist already: name, picture, units per series, attribute values,
-- special codes, theme, season and category. (No PSQL variables: the driver would take
-- ":name" for a statement parameter.)
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'UNVAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD unvan VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'RESIM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD resim VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'OK1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD ok1 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'OK2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD ok2 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'OK3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD ok3 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'OK4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD ok4 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'OK5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD ok5 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'TEMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD tema VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'SEZON')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD sezon VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'KATEGORI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD kategori VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'UNVAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD unvan VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SERIADET')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD seriadet INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'RESIM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD resim VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'NITELIKVERI1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD nitelikveri1 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'NITELIKVERI2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD nitelikveri2 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'NITELIKVERI3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD nitelikveri3 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'NITELIKVERI4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD nitelikveri4 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'NITELIKVERI5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD nitelikveri5 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'OK1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD ok1 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'OK2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD ok2 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'OK3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD ok3 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'OK4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD ok4 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'OK5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD ok5 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'TEMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD tema VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SEZON')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD sezon VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'KATEGORI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD kategori VARCHAR(50)';
END^

SET TERM ; ^
