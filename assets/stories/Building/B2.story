page backdrop=story/backdrops/avenue speaker=Name_Granny term=Story_Building_B2
  prop buildings/house2_0 x=0 y=-125 scale=1.6
  figure granny smug x=-130 y=-195 scale=0.85
  figure drovik_standing worried x=140 y=-195 scale=0.85 flip
