page backdrop=story/backdrops/sky speaker=Name_Drovik term=Story_City_C2
  prop cities/city2 x=-55 y=-120 scale=1.8
  figure drovik4 cool x=145 y=-190 scale=0.8 flip
