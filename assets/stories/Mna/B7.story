page backdrop=story/backdrops/avenue speaker=Name_Drovik term=Story_Mna_B7
  prop companies/company7 x=95 y=-135 scale=1.4
  figure drovik_standing shocked x=-140 y=-185 scale=0.85
