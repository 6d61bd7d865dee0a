page backdrop=story/backdrops/avenue term=Story_Building_B4
  prop buildings/house4_0 x=80 y=-140 scale=1.65
  figure drovik_standing dizzy x=-110 y=-185 scale=0.85
