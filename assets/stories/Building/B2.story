page backdrop=story/backdrops/avenue speaker=Name_Granny term=Story_Building_B2
  prop buildings/house2_0 x=0 y=-105 scale=1.6
  figure granny smug x=-150 y=-195 scale=0.78
  figure drovik_standing worried x=160 y=-195 scale=0.75 flip
