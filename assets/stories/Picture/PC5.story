page backdrop=story/backdrops/gallery speaker=Name_Drovik term=Story_Picture_PC5
  prop pictures/picture5 x=55 y=-40 scale=1.5
  prop story/props/umbrella x=-120 y=-40 scale=1.05
  figure drovik_standing deadpan x=-125 y=-190 scale=0.8
