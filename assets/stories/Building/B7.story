page backdrop=story/backdrops/sky speaker=Name_Drovik term=Story_Building_B7
  prop buildings/house7_0 x=-70 y=-260 scale=1.9
  prop story/props/telescope x=175 y=-195 scale=0.7 flip
  figure drovik_standing happy x=80 y=-190 scale=0.75 flip
