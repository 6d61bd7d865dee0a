page backdrop=story/backdrops/avenue speaker=Name_Drovik term=Story_Mna_B7
  prop companies/company7 x=85 y=-135 scale=1.45
  figure drovik_standing shocked x=-130 y=-185 scale=0.85
  prop story/props/letter x=-20 y=-60 scale=0.7
