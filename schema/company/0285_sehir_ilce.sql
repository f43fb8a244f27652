-- Cities and their towns, read by the retail customer card. Guarded: another change may
-- bring the same tables.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'CITY')) THEN
    EXECUTE STATEMENT 'CREATE TABLE city (
      id    INTEGER NOT NULL,
      name  VARCHAR(100),
      CONSTRAINT pk_city PRIMARY KEY (id))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TOWN')) THEN
    EXECUTE STATEMENT 'CREATE TABLE town (
      id       INTEGER NOT NULL,
      city_id  INTEGER,
      name     VARCHAR(100),
      CONSTRAINT pk_town PRIMARY KEY (id))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$relation_name = 'TOWN' AND rdb$index_name = 'IX_TOWN_CITY')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_town_city ON town (city_id)';
END^

SET TERM ; ^
