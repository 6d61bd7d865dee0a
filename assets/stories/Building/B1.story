page backdrop=story/backdrops/avenue speaker=Name_Drovik term=Story_Building_B1
  prop buildings/house1_0 x=70 y=-150 scale=1.9
  figure drovik_standing cry x=-135 y=-180 scale=0.8
