page backdrop=story/backdrops/avenue term=Story_Mna_B14
  prop companies/company14 x=70 y=-135 scale=1.5
  figure drovik_standing happy x=-125 y=-185 scale=0.9
  prop story/props/heart x=-20 y=70 scale=0.6
